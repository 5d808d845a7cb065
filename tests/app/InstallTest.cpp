#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/GameProcess.h"

namespace tikkel {
namespace {

using test::RunGame;
using test::ScratchDir;

// A player's `cmake --install` gives a game that runs from its prefix on the content installed with it, and a
// desktop entry whose icon is there too.
TEST(InstallTest, InstalledGameRunsOnItsOwnContent) {
    ScratchDir dir("install");
    const auto prefix = dir.path() / "prefix";
    const std::string install = "'" + std::string(TIKKEL_CMAKE_COMMAND) + "' --install '" + TIKKEL_BUILD_DIR +
                                "' --component Unspecified --prefix '" + prefix.string() + "' >/dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;

    const auto share = prefix / "share";
    std::ifstream desktop(share / "applications" / "tikkel-nights.desktop");
    std::string entry((std::istreambuf_iterator<char>(desktop)), {});
    EXPECT_NE(entry.find("Exec=tikkel"), std::string::npos);
    EXPECT_NE(entry.find("Icon=tikkel-nights"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(share / "icons/hicolor/scalable/apps/tikkel-nights.svg"));

    const auto run = RunGame("--headless --demo", dir.path() / "data", "", prefix / "bin" / "tikkel");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto assets = std::filesystem::weakly_canonical(share / "tikkel-nights" / "assets");
    EXPECT_NE(run.output.find("Content from " + assets.string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("now in HomeScene"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace tikkel
