#include <gtest/gtest.h>

#include <cmath>

#include "tests/app/GameProcess.h"

namespace tikkel {
namespace {

using test::PositionOf;
using test::RunGame;
using test::ScratchDir;

// The room on a phone-tall output: the walker leaves its corner, and the crate stays put until the
// rope, bent round the pillar, pulls it away towards the thrower.
TEST(GallerySimulation, WalkerWalksAndTheRopeHaulsTheCrate) {
    ScratchDir dir("gallery-simulation");
    const auto early = dir.path() / "early.json", late = dir.path() / "late.json",
               shot = dir.path() / "room.png";
    const auto script = dir.Write(
        "s.json", R"([{"wait": 1.4}, {"dump": ")" + early.string() + R"("}, {"wait": 1.2}, {"dump": ")" +
                      late.string() + R"("}, {"screenshot": ")" + shot.string() + R"("}, {"quit": true}])");
    const auto run =
        RunGame("--scene GallerySimulation --size 720x1280 --script '" + script.string() + "'", dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    const test::Point walker = PositionOf(early, "Walker");
    EXPECT_GT(std::hypot(walker.x + 6.2, walker.y - 2.8), 1.0) << "the walker never left its corner";
    const test::Point waiting = PositionOf(early, "Crate"), hauled = PositionOf(late, "Crate");
    EXPECT_NEAR(waiting.x, 6.6, 1e-3);
    EXPECT_NEAR(waiting.y, 2.6, 1e-3);
    EXPECT_LT(hauled.x, 4.2) << "past the pillar's middle on its way to the thrower";
}

}  // namespace
}  // namespace tikkel
