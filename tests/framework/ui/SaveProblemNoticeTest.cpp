/*
 * Checks that a save which cannot be written brings up a toast once per problem. The fixture puts
 * the toast and the notice on one object, sends saves through a fake provider, and makes writing
 * fail by swapping the data folder for a plain file. Frames are stepped between a save and the
 * check on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/SaveProblemNotice.h"
#include "framework/ui/ToastMgr.h"
#include "tests/framework/save/FakeSaveData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

class SaveProblemNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* services = CreateGameObject("Services");
        toast = services->AddComponent<ToastMgr>();
        services->AddComponent<SaveProblemNotice>();
        provider.RegisterSaveData();
        engine.StepHeadless();
    }
    void TearDown() override {
        // A test can end while broken, through a failed ASSERT or simply by its last step, so the
        // real folder goes back before the saves in it are deleted.
        if (broken) Repair();
        SaveGameManager::I().DeleteAll();
    }
    // The folder's place is taken by a file: no save can be written there, whoever runs the test.
    void Break() {
        std::filesystem::rename(dir.path(), moved);
        std::ofstream(dir.path()) << "not a folder";
        broken = true;
    }
    void Repair() {
        // The file must go first, since a folder cannot be renamed onto a plain file.
        std::filesystem::remove(dir.path());
        std::filesystem::rename(moved, dir.path());
        broken = false;
    }
    bool Shown() const { return toast->panel && toast->panel->activeSelf(); }
    void Frames(double seconds) {
        // Counts 60 steps to the second and drops the fraction: 0.1 gives 6 steps, and anything
        // under a sixtieth gives none.
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) engine.StepHeadless();
    }

    test::ScopedDataDir dir;
    test::LogCapture log;
    Engine engine;
    test::FakeSaveData provider;
    ToastMgr* toast = nullptr;
    // Built from dir, so it must stay declared after it.
    std::filesystem::path moved = dir.path().string() + ".moved";
    bool broken = false;
};

TEST_F(SaveProblemNoticeTest, AFailingSaveIsToldOncePerProblemAndTheGameGoesOn) {
    provider.SaveText(R"({"n":1})");
    Frames(0.1);
    EXPECT_FALSE(Shown()) << "a save that works says nothing";

    Break();
    provider.SaveText(R"({"n":2})");
    Frames(0.1);
    ASSERT_TRUE(Shown());
    // This is the system's error text when a parent in a path is a plain file, which is what Break
    // sets up.
    EXPECT_EQ(toast->toastText->text, SaveProblemNotice::Message("Not a directory"));
    Frames(SaveProblemNotice::kHoldSeconds + ToastMgr::kFadeSeconds);
    EXPECT_FALSE(Shown()) << "short: it fades by itself";

    for (int i = 3; i < 10; ++i) provider.SaveText(R"({"n":)" + std::to_string(i) + "}");
    Frames(0.1);
    EXPECT_FALSE(Shown()) << "the same problem is not told again for every save";

    Repair();
    provider.SaveText(R"({"n":10})");
    // No frame runs after the good save, so it must already be written when SaveText returns.
    Break();
    provider.SaveText(R"({"n":11})");
    Frames(0.1);
    EXPECT_TRUE(Shown()) << "a problem that comes back after a good save is told again";
}

}  // namespace
}  // namespace tikkel
