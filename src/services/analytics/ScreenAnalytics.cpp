/*
 * Reports a screen's appearance at Start, or hooks the button and toggle on the same object and
 * reports their use. Both paths end in Report, which names the parameter after the screen and
 * passes the event to TrackingManager.
 */
#include "services/analytics/ScreenAnalytics.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/TrackingManager.h"

namespace tikkel {

void ScreenAnalytics::Start() {
    if (trackingType == TrackingType::Screen) {
        Report(AnalyticValue::ScreenAppear);
        return;
    }
    // The widgets live on this object, so they go with this component; a handle guards the rest.
    const Ref<ScreenAnalytics> self = this;
    if (Button* button = gameObject().GetComponent<Button>())
        button->onClick.AddListener([self] {
            if (self) self->Report(AnalyticID::ToString(self->buttonID));
        });
    // The new state is ignored, so switching on and switching off report the same value.
    if (Toggle* toggle = gameObject().GetComponent<Toggle>())
        toggle->onValueChanged.AddListener([self](bool) {
            if (self) self->Report(AnalyticID::ToString(self->buttonID));
        });
}

void ScreenAnalytics::Report(std::string_view value) const {
    // With no manager in place the report is dropped without an error.
    if (!TrackingManager::Exists()) return;
    TrackingManager::Instance().TrackEvent(
        AnalyticEvent::ScreenFollow, {{std::string(AnalyticID::ToString(screenID)), std::string(value)}});
}

}  // namespace tikkel
