/*
 * Runs the game and checks the pictures it writes, once through the --screenshot argument and once
 * through a screenshot step in a script. Each test works in its own scratch folder, looks at the
 * exit status first and then decodes the picture to learn its size. The second test also covers a
 * path that cannot be written and a step with a value of the wrong type.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/system/FileSystem.h"
#include "tests/app/GameProcess.h"

namespace tikkel {
namespace {

using test::RunGame;
using test::ScratchDir;

struct PngSize {
    int width = 0, height = 0;
};

// A picture that is missing or cannot be decoded gives 0 by 0, so the size expectations fail
// instead of a null surface being read.
PngSize SizeOf(const std::filesystem::path& png) {
    SDL_Surface* surface = IMG_Load(png.c_str());
    if (!surface) return {};
    const PngSize size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

TEST(Screenshot, HeadlessPictureHasTheAskedSizeAndTheSameBytesEveryRun) {
    ScratchDir dir("screenshot");
    const auto first = dir.path() / "first.png", second = dir.path() / "second.png";
    // Both runs get the same folder and arguments except for the output name, so differing bytes
    // mean the drawing itself varies.
    for (const auto& file : {first, second}) {
        const auto run = RunGame(
            "--headless --scene Gallery --size 480x270 --screenshot '" + file.string() + "'", dir.path());
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    const auto a = FileSystem::ReadFile(first), b = FileSystem::ReadFile(second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(SizeOf(first).width, 480);
    EXPECT_EQ(SizeOf(first).height, 270);
}

TEST(Screenshot, ScriptStepWritesPicturesAndReportsFailures) {
    ScratchDir dir("screenshot-step");
    const auto shot = dir.path() / "mid.png";
    const auto script = dir.Write(
        "shots.json", R"([{"wait": 0.1}, {"screenshot": ")" + shot.string() + R"("}, {"quit": true}])");
    auto run = RunGame("--scene Gallery --script '" + script.string() + "'", dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // No --size is passed here, so 1280 is the width the game takes by default.
    EXPECT_EQ(SizeOf(shot).width, 1280);

    // Nobody can create folders under /proc, so this write fails even for root.
    const auto bad = dir.Write("bad.json", R"([{"screenshot": "/proc/no-such-dir/x.png"}])");
    run = RunGame("--scene Gallery --script '" + bad.string() + "'", dir.path());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("screenshot"), std::string::npos) << run.output;

    const auto malformed = dir.Write("malformed.json", R"([{"screenshot": 3}])");
    run = RunGame("--script '" + malformed.string() + "'", dir.path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("needs a file name"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace tikkel
