/*
 * Sets up the long-lived services at start: language first, then the game data with its
 * catalogues, then audio and vibration, and last the state dump sections. Each group of objects is
 * guarded by its own existence check.
 */
#include "data/PersistentServices.h"

#include <nlohmann/json.hpp>

#include "data/GameData.h"
#include "data/GameLanguage.h"
#include "data/catalogues/Catalogues.h"
#include "data/save/GameDataSaveJson.h"
#include "engine/automation/Automation.h"
#include "engine/core/Engine.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "framework/haptics/VibrationManager.h"

namespace tikkel {

void CreatePersistentServices() {
    GameLanguage::Init();
    if (!GameData::IsInstanceValid()) {
        GameObject* holder = CreateGameObject("GameData");
        DontDestroyOnLoad(holder);
        GameData* data = holder->AddComponent<GameData>();
        const Catalogues& catalogues = Catalogues::Shared();
        // GameData gets addresses, not copies, so the shared catalogues must outlive it. They are
        // set after AddComponent returns, so nothing that runs inside that call can use them yet.
        data->skinResourceData = &catalogues.skinResourceData;
        data->skillInfoData = &catalogues.skillInfoData;
        data->missionIngameData = &catalogues.missionIngameData;
        data->itemsIngameData = &catalogues.itemsIngameData;
        data->mapModeResourceData = &catalogues.mapModeResourceData;
    }
    // VibrationManager shares this holder and this check: it is added only when the AudioManager
    // is.
    if (!AudioManager::Exists()) {
        GameObject* holder = CreateGameObject("AudioManager");
        DontDestroyOnLoad(holder);
        holder->AddComponent<AudioManager>();
        holder->AddComponent<VibrationManager>();
    }
    EventDispatcher::RegisterDumpSection();
    Automation::RegisterDumpSection("save", [](nlohmann::ordered_json& out) {
        // Looked up at each dump instead of captured, so no stale pointer is kept; without an
        // instance the section is an empty object.
        if (const GameData* data = GameData::I())
            GameDataSaveToJson(data->Data, out);
        else
            out = nlohmann::ordered_json::object();
    });
}

}  // namespace tikkel
