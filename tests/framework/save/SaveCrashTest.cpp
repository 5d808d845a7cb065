#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <random>

#include "tests/framework/save/FakeSaveData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

// Progress of the saving child, shared with the parent: the save it is writing and the last one done.
struct Progress {
    std::atomic<int> started{0};
    std::atomic<int> done{0};
};

[[noreturn]] void SaveForever(Progress& progress) {
    test::FakeSaveData provider;
    provider.RegisterSaveData();
    for (int n = 1; n < 1000000; ++n) {
        progress.started = n;
        provider.SaveText("{\"n\":" + std::to_string(n) + "}");
        progress.done = n;
    }
    _exit(0);
}

int LoadedNumber() {
    test::FakeSaveData provider;
    provider.RegisterSaveData();
    SaveGameManager::I().Load(true, true, true);
    SaveGameManager::I().UnregisterData(&provider);
    int n = -1;
    if (provider.received.size() == 1) std::sscanf(provider.received[0].c_str(), "{\"n\":%d}", &n);
    return n;
}

// The game may be killed at any moment of a save: the next start must read the save just written
// or the one before it, and never find a damaged file.
TEST(SaveCrashTest, KillingTheGameDuringSavesNeverLosesTheRecord) {
    test::LogCapture quiet;
    auto* progress = static_cast<Progress*>(
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(progress, MAP_FAILED);
    std::mt19937 random(12345);
    constexpr int kRuns = 300;
    for (int run = 0; run < kRuns; ++run) {
        test::ScopedDataDir dir;
        new (progress) Progress{};
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(*progress);

        const int wantDone = 1 + static_cast<int>(random() % 3);
        while (progress->done < wantDone) usleep(50);
        usleep(random() % 3000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const int started = progress->started;
        const int done = progress->done;
        const int loaded = LoadedNumber();
        ASSERT_TRUE(loaded == done || loaded == started)
            << "run " << run << ": loaded " << loaded << ", last done " << done << ", writing " << started;
        // The main file is replaced whole, so there is never a damaged one to put aside.
        ASSERT_FALSE(std::filesystem::exists(
            dir / (std::string(SaveGameManager::MANDATORY_SAVE_NAME) + ".unreadable")))
            << "run " << run;
    }
    munmap(progress, sizeof(Progress));
}

}  // namespace
}  // namespace tikkel
