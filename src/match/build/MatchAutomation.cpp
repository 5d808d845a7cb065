#include "match/build/MatchAutomation.h"

#include <nlohmann/json.hpp>

#include "engine/automation/Automation.h"
#include "match/GameController.h"
#include "match/LevelController.h"
#include "match/ui/GamePlayMenu.h"

namespace tikkel {
namespace {

void Describe(nlohmann::ordered_json& out) {
    out = nlohmann::ordered_json::object();
    if (!GameController::Exists()) return;
    const GameController& rules = GameController::Instance();
    out["night"] = static_cast<int>(GameController::Night());
    out["level"] = rules.levelMap ? rules.levelMap->name() : "";
    out["typeCharacter"] = static_cast<int>(rules.typeCharacter);
    out["currentCollectObject"] = rules.currentCollectObject;
    out["currentKillEnemy"] = rules.currentKillEnemy;
    out["isWin"] = rules.isWin;
    out["isLose"] = rules.isLose;
    out["startGame"] = rules.startGame;
    if (GamePlayMenu::Exists()) {
        const GamePlayMenu& hud = GamePlayMenu::Instance();
        out["timeLeft"] = hud.currentTimeCountdown;
        out["countdownRunning"] = hud.countdownRunning;
    }
    if (!LevelController::Exists()) return;
    const LevelController& level = LevelController::Instance();
    out["characters"] = level.listCharacter.size();
    out["monsters"] = level.listMonster.size();
    out["keys"] = level.lstKey.size();
    out["machines"] = level.listMachineIngame.size();
    out["freeCells"] = level.listPosGrid.size();
}

}  // namespace

void MatchAutomation::Register() {
    Automation::RegisterDumpSection("match", Describe);
    Automation::RegisterCondition("match", [](const nlohmann::ordered_json& expected) {
        nlohmann::ordered_json now;
        Describe(now);
        if (!expected.is_object()) return false;
        for (const auto& [key, value] : expected.items())
            if (!now.contains(key) || now[key] != value) return false;
        return true;
    });
}

}  // namespace tikkel
