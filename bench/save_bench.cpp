// Time of one save of the player's record, as every setter of the game-data service does it:
// serialise, scramble, rotate the backup, write a temporary file, flush it to disk, rename it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

namespace {

using namespace tikkel;

// A record the size of a player's well into the game.
void FillRecord(GameDataSave& r) {
    for (int night = 0; night < 10; ++night)
        r.ListNightGamePlayData.push_back({static_cast<ModeGameType>(night), true});
    for (int id = 0; id < 40; ++id) r.listSkinUnlocked.push_back(id);
    for (int id = 0; id < 20; ++id) r.ListSkinAdsProgressData.push_back({id, 2});
    for (int id = 0; id < 6; ++id) r.ListSkillData.push_back({id, 3});
}

void BM_SaveRecord(benchmark::State& state) {
    // The save folder is the player's data folder on disk (TIKKEL_DATA_DIR picks another one).
    const char* env = std::getenv("TIKKEL_DATA_DIR");
    std::string pattern = (std::filesystem::temp_directory_path() / "tikkel-bench-XXXXXX").string();
    const std::filesystem::path dir =
        env && *env ? std::filesystem::path(env) : std::filesystem::path(::mkdtemp(pattern.data()));
    FileSystem::SetDataDirectory(dir);
    Log::SetMinLevel(LogLevel::Warning);
    {
        Engine engine;
        GameData* data = CreateGameObject("GameData")->AddComponent<GameData>();
        FillRecord(data->Data);
        int coin = 0;
        for (auto _ : state) data->SetCoin(++coin);
        state.counters["file_bytes"] =
            static_cast<double>(std::filesystem::file_size(dir / "mwovjtpamcjaytifnhyqlbprths"));
    }
    if (!(env && *env)) std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
