// Feeds arbitrary save-file contents to the game-data service's load at start. Whatever the file
// holds, loading must not crash, and a record it accepts must write and read back unchanged.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/GameData.h"
#include "data/save/GameDataSaveJson.h"
#include "engine/core/Engine.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "framework/save/SaveGameManager.h"
#include "framework/save/SimpleEncrypt.h"

namespace {

using namespace tikkel;

struct Harness {
    std::filesystem::path dir;
    Engine engine;
    GameData* data = nullptr;

    Harness() {
        // Memory-backed when there is one: every input is a real file write with a flush to disk.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "tikkel-fuzz-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        FileSystem::SetDataDirectory(dir);
        ::setenv("TIKKEL_DEVICE_ID", "fuzz-device", 1);
        Log::SetMinLevel(LogLevel::Error);
        data = CreateGameObject("GameData")->AddComponent<GameData>();
    }
    ~Harness() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    static Harness& Get() {
        static Harness harness;
        return harness;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    Harness& h = Harness::Get();
    // The input is the file's text before scrambling, so the fuzzer can explore its structure.
    std::string file(reinterpret_cast<const char*>(bytes), size);
    SimpleEncrypt(file);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(h.dir, ec))
        std::filesystem::remove(entry.path(), ec);
    FileSystem::WriteFileAtomic(SaveGameManager::MainPath(SaveGameManager::MANDATORY_SAVE_NAME), file);

    h.data->LoadData();

    GameDataSave again;
    if (!GameDataSaveFromJsonText(GameDataSaveToJsonText(h.data->Data), again) || !(again == h.data->Data))
        std::abort();
    return 0;
}
