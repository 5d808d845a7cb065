#pragma once

#include <string>

#include "services/backends/EventCollector.h"

namespace tikkel {

// The per-app analytics and attribution settings: "settings/AnalyticsSettings.json" under assets. The
// collector address (empty by default: no collector) can be overridden with TIKKEL_ANALYTICS_COLLECTOR_URL.
struct AnalyticsSettings {
    std::string attributionKey;
    std::string attributionSecret;
    std::string analyticsFile = "analytics_events.jsonl";
    std::string attributionFile = "attribution_events.jsonl";
    EventCollectorSettings collector;

    // Also fills the attribution event tokens. A malformed file is reported and the defaults kept.
    static AnalyticsSettings Load();
};

}  // namespace tikkel
