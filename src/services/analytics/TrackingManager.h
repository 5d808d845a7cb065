#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singletons/SingletonComponent.h"
#include "services/analytics/AnalyticParameters.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/IAnalytic.h"

namespace tikkel {

class EventJournal;

// The one way game code reports what the player does. Ordinary events go to every back-end in
// Analytics, the few attribution events to LimitedAnalytics. Lives for the whole run.
class TrackingManager : public SingletonComponent<TrackingManager> {
public:
    std::vector<std::unique_ptr<IAnalytic>> Analytics;
    std::vector<std::unique_ptr<IAnalytic>> LimitedAnalytics;
    bool IsInited = false;
    AnalyticsSettings analyticsSettings;
    std::string attributionKey;
    std::string attributionSecret;

    void Awake() override;
    void OnDestroy() override;

    void TrackEvent(std::string_view eventName);
    void TrackEvent(std::string_view eventName, const AnalyticParameters& parameters);
    void TrackLimitedEvent(std::string_view eventName);
    void TrackLimitedEvent(std::string_view eventName, const AnalyticParameters& parameters);
    void TrackAttributionEvent(std::string_view eventName);
    // Tokens are per-app values of the attribution service; the desktop has none to send them to.
    void TrackAttributionTokenEvent(std::string_view) {}

    void TrackCoinEarn(int32_t value, std::string_view placement);
    void TrackCoinSpend(int32_t value, std::string_view placement);
    void TrackDiamondEarn(int32_t value, std::string_view placement);
    void TrackDiamondSpend(int32_t value, std::string_view placement);
    void TrackSkinGet(int32_t id, std::string_view type, std::string_view placement);
    void TrackSkinUse(int32_t id, std::string_view placement);
    void TrackSkinPreview(int32_t id, std::string_view placement);

    // Told by the platform when the window gains or loses focus, and when the app is paused.
    void OnApplicationFocus(bool focus);
    void OnApplicationPause(bool paused);

    // The desktop files the events are written to (for the dump and tests).
    const EventJournal* AnalyticsJournal() const { return analyticsJournal_.get(); }
    const EventJournal* AttributionJournal() const { return attributionJournal_.get(); }

private:
    void TrackCurrency(std::string_view eventName, int32_t value, std::string_view placement);

    std::shared_ptr<EventJournal> analyticsJournal_;
    std::shared_ptr<EventJournal> attributionJournal_;
    int focusListener_ = 0;
    int pauseListener_ = 0;
};

}  // namespace tikkel
