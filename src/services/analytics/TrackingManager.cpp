/*
 * Passes each reported event to the adapters built in Awake. The coin, diamond and skin helpers
 * only build parameters and end in TrackEvent, so they reach Analytics and not LimitedAnalytics.
 * Until Awake has filled the lists, an event goes nowhere and no error is raised. Focus and pause
 * changes come in through two AppLifecycle listeners and are reported as events too.
 */
#include "services/analytics/TrackingManager.h"

#include "engine/input/AppLifecycle.h"
#include "engine/system/FileSystem.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/AttributionAnalytics.h"
#include "services/analytics/EventAnalytics.h"
#include "services/backends/EventJournal.h"

namespace tikkel {

void TrackingManager::Awake() {
    SingletonComponent<TrackingManager>::Awake();
    analyticsSettings = AnalyticsSettings::Load();
    attributionKey = analyticsSettings.attributionKey;
    attributionSecret = analyticsSettings.attributionSecret;
    const auto dataDir = FileSystem::DataDirectory();
    // The journals must exist before the adapters below, which are handed them. Both use the same
    // collector settings, but each has its own file and, when a collector address is set, its own
    // queue and worker thread.
    analyticsJournal_ = std::make_shared<EventJournal>(dataDir / analyticsSettings.analyticsFile,
                                                       analyticsSettings.collector);
    attributionJournal_ = std::make_shared<EventJournal>(dataDir / analyticsSettings.attributionFile,
                                                         analyticsSettings.collector);
    // Clearing first keeps a repeated Awake from leaving two adapters in a list, which would
    // report each event twice.
    Analytics.clear();
    LimitedAnalytics.clear();
    Analytics.push_back(std::make_unique<EventAnalytics>(analyticsJournal_));
    LimitedAnalytics.push_back(std::make_unique<AttributionAnalytics>(attributionJournal_));
    for (auto& analytic : Analytics) analytic->Init({});
    for (auto& analytic : LimitedAnalytics) analytic->Init({});
    // Says that Init has been called on the adapters, not that their InitSuccess is already true.
    IsInited = true;
    // The listeners capture this, so their ids are kept for OnDestroy to remove them.
    focusListener_ = AppLifecycle::AddFocusListener([this](bool focus) { OnApplicationFocus(focus); });
    pauseListener_ = AppLifecycle::AddPauseListener([this](bool paused) { OnApplicationPause(paused); });
}

void TrackingManager::OnDestroy() {
    AppLifecycle::RemoveListener(focusListener_);
    AppLifecycle::RemoveListener(pauseListener_);
}

void TrackingManager::TrackEvent(std::string_view eventName) {
    for (auto& analytic : Analytics) analytic->TrackEvent(eventName);
}

void TrackingManager::TrackEvent(std::string_view eventName, const AnalyticParameters& parameters) {
    for (auto& analytic : Analytics) analytic->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackLimitedEvent(std::string_view eventName) {
    for (auto& analytic : LimitedAnalytics) analytic->TrackEvent(eventName);
}

void TrackingManager::TrackLimitedEvent(std::string_view eventName, const AnalyticParameters& parameters) {
    for (auto& analytic : LimitedAnalytics) analytic->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackAttributionEvent(std::string_view eventName) {
    // Writes straight to the journal, past the LimitedAnalytics adapters, so it does not depend on
    // their start-up. Before Awake the pointer is null and the event is dropped.
    if (attributionJournal_) attributionJournal_->Record(eventName, {});
}

// The amount travels as decimal text: TrackCoinSpend(50, "shop") sends CoinSpend with Value "50"
// and Placement "shop". The event name, not the sign, tells earning from spending.
void TrackingManager::TrackCurrency(std::string_view eventName, int32_t value, std::string_view placement) {
    TrackEvent(eventName, {{std::string(AnalyticParam::Value), std::to_string(value)},
                           {std::string(AnalyticParam::Placement), std::string(placement)}});
}

void TrackingManager::TrackCoinEarn(int32_t value, std::string_view placement) {
    TrackCurrency(AnalyticEvent::CoinEarn, value, placement);
}
void TrackingManager::TrackCoinSpend(int32_t value, std::string_view placement) {
    TrackCurrency(AnalyticEvent::CoinSpend, value, placement);
}
void TrackingManager::TrackDiamondEarn(int32_t value, std::string_view placement) {
    TrackCurrency(AnalyticEvent::DiamondEarn, value, placement);
}
void TrackingManager::TrackDiamondSpend(int32_t value, std::string_view placement) {
    TrackCurrency(AnalyticEvent::DiamondSpend, value, placement);
}

// Getting, using and previewing a skin share the event name SkinTracking; the parameter that
// carries the id tells them apart.
void TrackingManager::TrackSkinGet(int32_t id, std::string_view type, std::string_view placement) {
    TrackEvent(AnalyticEvent::SkinTracking,
               {{std::string(AnalyticParam::GetSkin), std::to_string(id)},
                {std::string(AnalyticParam::Type), std::string(type)},
                {std::string(AnalyticParam::Placement), std::string(placement)}});
}

void TrackingManager::TrackSkinUse(int32_t id, std::string_view placement) {
    TrackEvent(AnalyticEvent::SkinTracking,
               {{std::string(AnalyticParam::UseSkin), std::to_string(id)},
                {std::string(AnalyticParam::Placement), std::string(placement)}});
}

void TrackingManager::TrackSkinPreview(int32_t id, std::string_view placement) {
    TrackEvent(AnalyticEvent::SkinTracking,
               {{std::string(AnalyticParam::PreviewSkin), std::to_string(id)},
                {std::string(AnalyticParam::Placement), std::string(placement)}});
}

void TrackingManager::OnApplicationFocus(bool focus) {
    TrackEvent(focus ? AnalyticEvent::AppBack : AnalyticEvent::AppIgnore);
}

void TrackingManager::OnApplicationPause(bool paused) {
    // AppLeft goes out before the back-ends hear of the pause. Resuming sends no event from here;
    // AppBack comes from the focus change.
    if (paused) TrackEvent(AnalyticEvent::AppLeft);
    for (auto& analytic : Analytics) analytic->ApplicationOnPause(paused);
}

}  // namespace tikkel
