// levelcheck [--out DIR] [LEVEL.tmj ...]
// Loads the night levels (all of them when no file is named), checks each and, with --out, writes an
// overview picture per level into DIR. Exits non-zero when any level fails.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LevelChecker.h"
#include "LevelOverview.h"
#include "engine/core/Engine.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/system/Random.h"
#include "match/level/LevelLoader.h"
#include "match/level/SpacedPositions.h"

// Each level goes through load, check and, when a directory was given, draw. A level that cannot
// be loaded is reported and skipped, so one bad file does not keep the rest from being checked.
int main(int argc, char** argv) {
    using namespace tikkel;
    std::string outDir;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The i + 1 test keeps argv[++i] inside the array, and the increment makes the loop step
        // over the directory name.
        if (arg == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else if (arg == "--help" || arg == "-h") {
            std::puts("usage: levelcheck [--out DIR] [LEVEL.tmj ...]");
            return 0;
        } else
            files.push_back(arg);
    }
    if (files.empty())
        for (const std::string& resource : LevelLoader::NightLevelResources())
            files.push_back(LevelLoader::ResourcePath(resource));
    // Pictures need SDL with its font library and an engine for the texture caches' clock.
    std::unique_ptr<SdlRuntime> sdl;
    // Declared after sdl so that it is destroyed first: the engine is gone before the SDL runtime
    // is. Both stay null without --out.
    std::unique_ptr<Engine> engine;
    if (!outDir.empty()) {
        std::filesystem::create_directories(outDir);
        sdl = std::make_unique<SdlRuntime>(true);
        engine = std::make_unique<Engine>();
    }

    int failed = 0;
    for (const std::string& file : files) {
        const std::string name = std::filesystem::path(file).stem().string();
        std::string error;
        const auto level = LevelLoader::LoadFile(file, error);
        if (!level) {
            std::printf("%s: FAIL\n  %s\n", name.c_str(), error.c_str());
            ++failed;
            continue;
        }
        const LevelReport report = LevelChecker::Check(*level);
        std::printf("%s: %s  %s\n", name.c_str(), report.ok() ? "ok" : "FAIL",
                    report.Summary(*level).c_str());
        for (const std::string& problem : report.problems) std::printf("  %s\n", problem.c_str());
        failed += !report.ok();
        if (outDir.empty()) continue;
        // Seeding inside the loop restarts the generator for each level, so what is drawn from it
        // here does not depend on which levels were handled before.
        Random::Seed(7);
        std::string drawError;
        // When no keys can be drawn the list is empty and the picture is still written; this alone
        // does not count as a failure.
        const auto keys = SpacedPositions::DrawKeys(report.freeCells, level->start.position, drawError)
                              .value_or(std::vector<Vector2>{});
        // With --out pics, the level levels/night1.tmj gives pics/night1.png.
        const std::string png = (std::filesystem::path(outDir) / (name + ".png")).string();
        if (!LevelOverview::Write(*level, report, keys, name, png, error)) {
            std::printf("  overview not written: %s\n", error.c_str());
            ++failed;
        }
    }
    std::printf("%zu levels, %d failed\n", files.size(), failed);
    return failed == 0 ? 0 : 1;
}
