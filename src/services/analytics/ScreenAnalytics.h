#pragma once

#include "engine/core/Component.h"
#include "services/analytics/AnalyticID.h"

namespace tikkel {

// Put on a screen to report its appearance, or on a button or toggle to report its use, as
// "screen_follow" with a parameter named after the screen.
class ScreenAnalytics : public Component {
public:
    enum class TrackingType { Screen = 0, Button = 1 };

    AnalyticID::ScreenID screenID = AnalyticID::ScreenID::UI_home;
    AnalyticID::ButtonID buttonID = AnalyticID::ButtonID::Button_play;
    TrackingType trackingType = TrackingType::Screen;

    void Start() override;

private:
    void Report(std::string_view value) const;
};

}  // namespace tikkel
