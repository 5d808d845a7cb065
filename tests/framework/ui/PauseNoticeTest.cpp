#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/AppLifecycle.h"
#include "framework/ui/PauseNotice.h"

namespace tikkel {
namespace {

void Focus(bool gained) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    AppLifecycle::HandleEvent(event);
}

// The window sent to the back shows that the game is paused; in front again, the notice goes.
TEST(PauseNoticeTest, ShowsWhileTheWindowIsBehindOthers) {
    Engine engine;
    PauseNotice* notice = CreateGameObject("Services")->AddComponent<PauseNotice>();
    ASSERT_TRUE(notice->panel);
    EXPECT_FALSE(notice->panel->activeSelf());
    for (int round = 0; round < 2; ++round) {
        Focus(false);
        EXPECT_TRUE(notice->panel->activeSelf());
        Focus(true);
        EXPECT_FALSE(notice->panel->activeSelf());
    }
}

}  // namespace
}  // namespace tikkel
