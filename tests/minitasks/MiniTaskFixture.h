#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/types/MissionIngameName.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/AppLifecycle.h"
#include "engine/math/Rect.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/events/EventDispatcher.h"
#include "framework/ui/CanvasManager.h"
#include "minitasks/MiniTaskPopup.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel::test {

// The UI stack with the task popups a test registers, a night that is lost when `lost` says so, and a record
// of the completions that reach the match.
class MiniTaskFixture : public ::testing::Test {
protected:
    ScopedDataDir dataDir;
    SdlRuntime sdl{true};  // before the engine, which may close what it opened of it
    Engine engine;
    std::vector<MissionIngameName> reported;
    bool lost = false;

    // Call from the test's SetUp once its engine systems are in place.
    void SetUpTasks(const std::function<void()>& registerTemplates) {
        CanvasManager::ResetForTests();
        registerTemplates();
        MiniTaskPopup::nightLost = [this] { return lost; };
        UiFactory::CreateCanvas("Canvas").gameObject().AddComponent<CanvasManager>();
        CanvasManager::Init("Prefabs/UI/", "");
        Advance(0.1);
        sink_ = &reported;
        EventDispatcher::RegisterListener(EventID::MissionCompleled, EventCallback::Function(&Record));
    }
    void TearDown() override {
        EventDispatcher::ClearAllListener();
        CanvasManager::ResetForTests();
        MiniTaskPopup::nightLost = nullptr;
    }
    // The window losing (or getting back) the focus, as the game window takes it: game time stops.
    static void SetFocus(bool focused) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        AppLifecycle::HandleEvent(event);
        Time::SetTimeScale(focused ? 1.0f : 0.0f);
    }
    void Advance(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) engine.StepHeadless();
    }
    static bool Shown(MissionIngameName kind) {
        return CanvasManager::IsPopupShow(MissionPopupIdentifier(kind));
    }
    // Screen pixels per unit of the widget's own space (a panel too large for its screen stands shrunk).
    static float PixelsPerUnit(const Component& widget) {
        const auto& rect = *widget.gameObject().GetComponent<RectTransform>();
        const auto corners = rect.GetWorldCorners();
        return (corners[2].x - corners[0].x) / rect.size().x;
    }

    // Opens `kind` on the screen the test set and checks that it reads there: its panel stands whole; on a
    // phone held upright it is not shrunk to the width; no text is under 16 px on any screen; and nothing of
    // the task's own, shown now or later, sits under the cross in the panel's corner. Leaves the task by the
    // back key.
    void ExpectReadsOnTheScreen(MissionIngameName kind) {
        constexpr float kSmallestTextPixels = 16.0f;
        constexpr float kButtonRoom = 24.0f;  // panel units between a button and the panel's edge
        SCOPED_TRACE(std::string(ToString(kind)));
        const Vector2 screen = Canvas::ScreenSize();
        auto* popup = CanvasManager::Push(MissionPopupIdentifier(kind));
        ASSERT_NE(popup, nullptr);
        Advance(0.5);
        GameObject* panel = UiFactory::FindChild(popup->gameObject(), "mainContent");
        GameObject* cross = panel ? UiFactory::FindChild(*panel, "closeButton") : nullptr;
        ASSERT_TRUE(panel && cross);
        const Rect whole = WorldRect(*panel);
        EXPECT_GE(whole.x, 0.0f);
        EXPECT_GE(whole.y, 0.0f);
        EXPECT_LE(whole.xMax(), screen.x);
        EXPECT_LE(whole.yMax(), screen.y);
        if (screen.y > screen.x) {
            EXPECT_GT(panel->transform().localScale().x, 0.99f) << "shrunk to the width";
        }
        for (const Text* text : popup->gameObject().GetComponentsInChildren<Text>(true))
            EXPECT_GE(text->fontSize * PixelsPerUnit(*text), kSmallestTextPixels)
                << text->gameObject().name();
        // A button keeps clear of the panel's rim, so a finger on it never lands on the edge.
        const float room = kButtonRoom * PixelsPerUnit(*panel->GetComponent<RectTransform>());
        const Rect inner{whole.x + room, whole.y + room, whole.width - 2 * room, whole.height - 2 * room};
        for (const Button* button : panel->GetComponentsInChildren<Button>(true)) {
            if (&button->gameObject() == cross) continue;
            const Rect rect = WorldRect(button->gameObject());
            EXPECT_EQ(Rect::Intersection(rect, inner), rect)
                << button->gameObject().name() << " touches the rim";
        }
        const Rect crossRect = WorldRect(*cross);
        for (const Graphic* graphic : panel->GetComponentsInChildren<Graphic>(true)) {
            const GameObject& part = graphic->gameObject();
            if (&part == panel || part.transform().IsChildOf(cross->transform())) continue;
            if (graphic->color().a <= 0.0f) continue;  // a catch area, not something seen
            const Rect rect = WorldRect(part);
            const Rect under = Rect::Intersection(rect, crossRect);
            const bool backdrop = under == crossRect;  // lies wholly behind the cross
            EXPECT_TRUE(under.empty() || backdrop) << part.name() << " sits under the cross";
        }
        popup->HandleSafeChoice();
        Advance(0.5);
    }

    static Rect WorldRect(const GameObject& widget) {
        const auto corners = widget.GetComponent<RectTransform>()->GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }

private:
    static inline std::vector<MissionIngameName>* sink_ = nullptr;
    static void Record(Component*, const std::any& param) {
        if (const auto* name = std::any_cast<MissionIngameName>(&param)) sink_->push_back(*name);
    }
};

// A task fixture on a window of a given size, built for it (a phone held upright gets the tall layouts).
template <class Tasks>
class OnScreen : public Tasks, public ::testing::WithParamInterface<Vector2> {
protected:
    void SetUp() override {
        Tasks::SetUp();
        Canvas::SetFallbackScreenSize(this->GetParam());
    }
    void TearDown() override {
        Canvas::SetFallbackScreenSize({1920.0f, 1080.0f});
        Tasks::TearDown();
    }
};
// Wide, nearly square and a phone held upright.
inline const std::array<Vector2, 3> kScreens = {Vector2{1920.0f, 1080.0f}, Vector2{1024.0f, 768.0f},
                                                Vector2{720.0f, 1560.0f}};
inline std::string ScreenName(const ::testing::TestParamInfo<Vector2>& screen) {
    return std::to_string(static_cast<int>(screen.param.x)) + "x" +
           std::to_string(static_cast<int>(screen.param.y));
}

}  // namespace tikkel::test
