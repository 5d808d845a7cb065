/*
 * Lets TrackingManager keep its back-ends in lists and drive them alike, with Init called before
 * it sends them events.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/AnalyticParameters.h"

namespace tikkel {

// One analytics back-end behind the tracking facade.
class IAnalytic {
public:
    virtual ~IAnalytic() = default;

    // May still be false after Init returns, since a back-end can finish starting in a later
    // callback.
    virtual bool InitSuccess() const = 0;
    virtual void Init(const std::vector<std::string>& args) = 0;
    virtual void TrackEvent(std::string_view eventName) = 0;
    virtual void TrackEvent(std::string_view eventName, const AnalyticParameters& parameters) = 0;
    virtual void ApplicationOnPause(bool paused) = 0;
};

}  // namespace tikkel
