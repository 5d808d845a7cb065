#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "services/backends/HouseBanner.h"

namespace tikkel {
namespace {

// The banner lies under every screen: a pad or keyboard player moving the ring down from a popup's last
// button must not land on the ad, where confirm would click it. A tap still does.
TEST(HouseBannerTest, TheRingNeverLandsOnTheBannerButATapClicksIt) {
    Engine engine;
    Canvas& canvas = UiFactory::CreateCanvas("Canvas");
    Button& last = UiFactory::CreateButton("Close", canvas.gameObject(), {300, 100}, "Close", Color::White());
    RectTransform& strip =
        UiFactory::CreatePanel("Strip", canvas.gameObject(), {}, Color::Clear()).rectTransform();
    strip.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    strip.SetPivot({0.5f, 0.0f});
    strip.SetSizeDelta({0.0f, 150.0f});
    int clicks = 0;
    DrawHouseBanner(strip, [&] { ++clicks; });
    engine.StepHeadless();

    EventSystem& events = EventSystem::Get();
    events.SetNavigationEnabled(true);
    events.SetSelected(&last.gameObject(), true);
    events.Navigate({0.0f, -1.0f});
    EXPECT_EQ(events.selected(), &last.gameObject());

    events.ProcessPointer(1, {960.0f, 75.0f}, true);
    events.ProcessPointer(1, {960.0f, 75.0f}, false);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tikkel
