/*
 * Logs a named event at debug level, then journals it with no parameters.
 */
#include "services/analytics/AttributionAnalytics.h"

#include <string>

#include "engine/system/Log.h"

namespace tikkel {

void AttributionAnalytics::TrackEvent(std::string_view eventName) {
    Log::Debug("Attribution event " + std::string(eventName));
    journal_->Record(eventName, {});
}

}  // namespace tikkel
