#include <gtest/gtest.h>

#include <cmath>

#include "tests/app/GameProcess.h"

namespace tikkel {
namespace {

using test::PositionOf;
using test::RunGame;
using test::ScratchDir;

// The stick and the keys walk the player's tikkel eight units a second, it stops when let go, and
// the camera comes along.
TEST(CharacterTestScene, TheStickAndTheKeysWalkThePlayerAndTheCameraFollows) {
    ScratchDir dir("character-test");
    const auto walked = dir.path() / "walked.json", back = dir.path() / "back.json";
    const auto script = dir.Write(
        "s.json", R"([{"wait": 0.3}, {"stick": [1, 0], "for": 0.5}, {"wait": 0.5}, {"dump": ")" +
                      walked.string() + R"("}, {"key": "left", "hold": 1.0}, {"wait": 0.5}, {"dump": ")" +
                      back.string() + R"("}, {"quit": true}])");
    const auto run =
        RunGame("--scene CharacterTest --size 1280x720 --script '" + script.string() + "'", dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto player = PositionOf(walked, "Player"), camera = PositionOf(walked, "Main Camera");
    EXPECT_NEAR(player.x, 4.0, 0.2) << "half a second at eight units a second, then no coasting";
    EXPECT_NEAR(player.y, 0.0, 1e-3);
    EXPECT_NEAR(camera.x, player.x, 0.1);
    EXPECT_NEAR(PositionOf(back, "Player").x, -4.0, 0.2);
}

}  // namespace
}  // namespace tikkel
