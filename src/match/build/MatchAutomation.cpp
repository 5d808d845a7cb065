/*
 * Gives scripted runs their hold on a night match: steps that switch the autopilot and the bots on
 * or off, and a JSON picture of the match as it stands. Describe builds that picture from the
 * game's singletons, going from the rules to the HUD, the level and, on the race night, the
 * standings, and it stops early where the controller it needs does not exist. The state dump and
 * the "match" condition both run Describe, so a script can wait on the same fields that a dump
 * prints.
 */
#include "match/build/MatchAutomation.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/automation/Automation.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "match/GameController.h"
#include "match/LevelController.h"
#include "match/actors/AutoPilot.h"
#include "match/actors/BossManager.h"
#include "match/actors/CharacterAI.h"
#include "match/actors/CharacterManager.h"
#include "match/build/WalkToStep.h"
#include "match/monsters/MonsterPilot.h"
#include "match/ui/GamePlayMenu.h"
#include "match/ui/RankSlot.h"
#include "match/ui/results/RankVictoryController.h"
#include "match/ui/results/WinModeRunTopDownPopup.h"
#include "match/world/CabinetItem.h"
#include "match/world/DoorObject.h"
#include "match/world/HolepipeControl.h"
#include "match/world/KeyLevel.h"
#include "match/world/MachineController.h"
#include "match/world/MissionInGameController.h"
#include "match/world/TargetKeyLevel.h"
#include "match/world/TargetMoveEndLevel.h"

namespace tikkel {
namespace {

using Json = nlohmann::ordered_json;

// {"autoplay": true} hands the player's tikkel to the bots' brain (the player's monster to the monsters'
// brain) from now on; false gives it back.
class AutoplayStep : public ScriptStep {
public:
    explicit AutoplayStep(bool on) : on_(on) {}
    // The switch is static, so one tick is enough and the setting outlasts the step, until a later
    // step or other code changes it.
    StepStatus Tick(std::string&) override {
        AutoPilot::Enable(on_);
        return StepStatus::Done;
    }

private:
    bool on_;
};

// {"bots": false} keeps the bots standing where they are, for runs that play the player's part alone.
class BotsStep : public ScriptStep {
public:
    explicit BotsStep(bool on) : on_(on) {}
    // Sets one flag shared by all bots rather than visiting each of them, so it does not matter
    // whether the bots have been spawned yet.
    StepStatus Tick(std::string&) override {
        CharacterAI::botsPlay = on_;
        return StepStatus::Done;
    }

private:
    bool on_;
};

// Gives the world position as [x, y], for example [3.5, -2.0]. Json::array states outright that an
// array is meant, since a bare braced list can also become an object.
Json Position(const Component& component) {
    const Vector2 at = component.transform().position();
    return Json::array({at.x, at.y});
}

// Several of these conditions can hold at once, and the first test that passes names the state. A
// tikkel that is both stunned and hidden is "stunned", and "walking" or "standing" is reported
// only when none of the special states applies.
const char* StateName(const CharacterManager& character) {
    if (character.InHole()) return "inHole";
    if (character.IsDead()) return "caught";
    if (character.IsWin()) return "won";
    if (character.IsLose()) return "lost";
    if (character.isStunned) return "stunned";
    if (character.IsHidden()) return "hidden";
    return character.isMove ? "walking" : "standing";
}

// Every character and monster of the night, the player's first.
Json Actors(const LevelController& level) {
    // Starting from an explicit array makes an empty list come out as [] rather than null.
    Json actors = Json::array();
    for (const auto& character : level.listCharacter) {
        if (!character) continue;
        // The braced pairs, each led by a string, become one JSON object whose keys keep the order
        // written here. "hidden" stands beside "state" because the state names a single condition:
        // a hidden tikkel that is stunned still shows hidden as true.
        actors.push_back({{"name", character->gameObject().name()},
                          {"id", character->id_Player},
                          {"player", character->IsPlayer()},
                          {"side", "Tikkel"},
                          {"state", StateName(*character)},
                          {"position", Position(*character)},
                          {"hidden", character->IsHidden()},
                          {"carrying", character->IsCarry()}});
        // What a bot has in mind: where it heads and why, and its bubble.
        if (const auto* bot = dynamic_cast<const CharacterAI*>(character.Get())) {
            // back() is the entry pushed just above, so the bot's details have to be added before
            // the next character is pushed.
            const Vector2 to = bot->Destination();
            actors.back()["bot"] = {{"destination", Json::array({to.x, to.y})},
                                    {"fleeing", bot->runEscape},
                                    {"toMission", bot->runToMission},
                                    {"bubble", bot->bubbleName}};
        } else if (character->GetComponent<AutoPilot>() && AutoPilot::enabled()) {
            // Written only when true, so a script should take a missing "autoplay" key as off.
            actors.back()["autoplay"] = true;
        }
    }
    for (const auto& monster : level.listMonster) {
        if (!monster) continue;
        // Monsters use the same keys as tikkels, apart from "id", so a script can read both sides
        // alike; "hidden" is a constant here. A win is tested before a loss, and a monster with
        // neither is "hunting".
        actors.push_back({{"name", monster->gameObject().name()},
                          {"player", monster->playerControlled},
                          {"side", "Monster"},
                          {"state", monster->isWin    ? "won"
                                    : monster->isLose ? "lost"
                                                      : "hunting"},
                          {"position", Position(*monster)},
                          {"hidden", false},
                          {"carrying", monster->IsCarrying()}});
        if (monster->GetComponent<MonsterPilot>() && AutoPilot::enabled()) actors.back()["autoplay"] = true;
    }
    return actors;
}

// Every object of the map a night's goal or a chase turns on, with its state.
Json Goals(const LevelController& level) {
    // The entries come in groups, told apart by "kind": missions, machines, doors mixed with
    // cabinets, keys, the start, hole pipes and the exit. The remaining fields depend on the kind.
    Json goals = Json::array();
    for (const auto& point : level.listMissionIngame) {
        // Mission points switched off, by themselves or through a parent, are left out altogether,
        // so a missing entry does not mean a completed mission.
        if (!point || !point->gameObject().activeInHierarchy()) continue;
        goals.push_back({{"kind", "mission"},
                         {"name", std::string(ToString(point->missionIngameName))},
                         {"position", Position(*point)},
                         {"reserved", point->waiting},
                         {"opened", point->myBox && point->myBox->enabled()},
                         {"completed", point->completed}});
    }
    for (const auto& machine : level.listMachineIngame) {
        if (!machine) continue;
        // numberActive is taken as the hits still to come, so the hits made are the difference:
        // with numberTabmachine at 5 and numberActive at 3, this reports 2.
        goals.push_back({{"kind", "machine"},
                         {"name", machine->gameObject().name()},
                         {"position", Position(*machine)},
                         {"hits", level.numberTabmachine - machine->numberActive},
                         {"completed", machine->Finished()}});
    }
    // Doors and cabinets are found by walking through all of the engine's objects, so their
    // entries follow the engine's order. An object with both components would be listed as a door
    // only, because the cabinet is tested in the else branch.
    Engine::Get().ForEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy()) return;
        if (auto* door = object.GetComponent<DoorObject>())
            goals.push_back({{"kind", "door"},
                             {"name", object.name()},
                             {"position", Position(*door)},
                             {"timed", door->doorModeRun},
                             {"opened", !door->opened}});
        else if (auto* cabinet = object.GetComponent<CabinetItem>())
            goals.push_back({{"kind", "cabinet"},
                             {"name", object.name()},
                             {"position", Position(*cabinet)},
                             {"reserved", cabinet->occupied()}});
    });
    // A key is free on the map, held by someone, or delivered (gone from the map, held by nobody).
    for (const auto& key : level.lstKey) {
        if (!key) continue;
        // A key does not have to know its holder: it counts as held when some character's keyDrop
        // points at this very object. Empty character references are skipped before they are read.
        const bool held = std::any_of(level.listCharacter.begin(), level.listCharacter.end(),
                                      [&](const auto& c) { return c && c->keyDrop.Get() == key.Get(); });
        // Both conditions are needed for a free key: active on the map and still wearing the free
        // tag. "held" is tested first below, so a carried key reads as held whatever its tag says,
        // and a key that is neither held nor free reads as delivered.
        const bool free =
            key->gameObject().activeInHierarchy() && key->gameObject().CompareTag(KeyLevel::kFreeTag);
        goals.push_back({{"kind", "key"},
                         {"name", key->gameObject().name()},
                         {"id", key->GetID()},
                         {"position", Position(*key)},
                         {"state", held   ? "held"
                                   : free ? "free"
                                          : "delivered"}});
    }
    // The start point and the exit are optional, so a level without one simply has no entry of
    // that kind.
    if (level.startPoint)
        goals.push_back({{"kind", "start"},
                         {"name", level.startPoint->gameObject().name()},
                         {"position", Position(*level.startPoint)},
                         {"delivered", level.startPoint->delivered}});
    for (const auto& hole : level.holepipelist)
        if (hole)
            goals.push_back({{"kind", "holepipe"},
                             {"name", hole->gameObject().name()},
                             {"position", Position(*hole)},
                             {"opened", hole->state_holepipe == STATE_HOLEPIPE::OPEN}});
    // The exit is listed even while it is switched off, since its own active flag is what "opened"
    // reports.
    if (level.targetMoveEnd)
        goals.push_back({{"kind", "exit"},
                         {"name", level.targetMoveEnd->gameObject().name()},
                         {"position", Position(*level.targetMoveEnd)},
                         {"opened", level.targetMoveEnd->gameObject().activeSelf()}});
    return goals;
}

// An empty reference gives an empty string, so the field stays in the output and stays a string.
std::string TextOf(const Ref<Text>& text) {
    return text ? text->text : std::string();
}

// True only if the object exists and its parents are active too, not just its own flag.
bool Shown(const Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}

// The race's standings in the order the HUD holds them, with the checkpoint each racer last passed.
Json Ranking(const GamePlayMenu& hud, const LevelController& level) {
    Json rows = Json::array();
    for (const Ref<RankSlot>& slot : hud.ListRanking()) {
        if (!slot) continue;
        // Slots and characters are matched by player id. A slot whose id fits no character keeps
        // checkpoint 0.
        int checkpoint = 0;
        for (const auto& character : level.listCharacter)
            if (character && character->id_Player == slot->id_player)
                checkpoint = character->currentRoomTarget;
        rows.push_back({{"id", slot->id_player},
                        {"name", slot->currentName},
                        {"rank", slot->currentRank},
                        {"checkpoint", checkpoint}});
    }
    return rows;
}

// What the race's win popup shows: the player's place, the rows as written and the amounts paid.
Json RaceWinPopup(const WinModeRunTopDownPopup& popup) {
    Json rows = Json::array();
    for (const Ref<RankVictoryController>& row : popup.listRankVictory) {
        // Rows that are switched off are skipped, so "rows" holds only the places the popup has in
        // use.
        if (!row || !row->gameObject().activeSelf()) continue;
        // The player's row is recognised by its picture: it is the one whose rank image carries
        // the player's rank sprite. A reward that is not shown gives an empty string, so text left
        // in a hidden label does not reach the output.
        rows.push_back({{"rank", TextOf(row->rankTxt)},
                        {"name", TextOf(row->nameTxt)},
                        {"player", row->rankImg && row->rankImg->sprite == row->playerRankSprite},
                        {"coins", Shown(row->coinReward) ? TextOf(row->rewardCoinTxt) : ""},
                        {"diamonds", Shown(row->diamondReward) ? TextOf(row->rewardDiamondTxt) : ""}});
    }
    // playerRank counts from zero in the popup and from one in the output, so a stored 0 is
    // written as 1.
    return {{"playerRank", popup.playerRank + 1},
            {"rank4", Shown(popup.rank4)},
            {"rank5To10", Shown(popup.rank5To10)},
            {"coins", TextOf(popup.valueCoinCollectedValueText)},
            {"diamonds", TextOf(popup.valueDiamondCollectedValueText)},
            {"rows", rows}};
}

void Describe(Json& out) {
    // Whatever the caller passed in is replaced first, so with no GameController the result is an
    // empty object.
    out = Json::object();
    if (!GameController::Exists()) return;
    const GameController& rules = GameController::Instance();
    // The night and the character type are written as the numbers of their enums, so scripts have
    // to compare with numbers, not names.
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
    // These are the sizes of the raw lists, empty references included, while Actors and Goals skip
    // those. A count can therefore be higher than the number of entries listed.
    out["characters"] = level.listCharacter.size();
    out["monsters"] = level.listMonster.size();
    out["keys"] = level.lstKey.size();
    out["machines"] = level.listMachineIngame.size();
    out["freeCells"] = level.listPosGrid.size();
    out["actors"] = Actors(level);
    out["goals"] = Goals(level);
    // The fields below belong to the race, so on other nights, or without a HUD, the keys are
    // absent.
    if (GameController::Night() != ModeGameType::Night4 || !GamePlayMenu::Exists()) return;
    const GamePlayMenu& hud = GamePlayMenu::Instance();
    out["finished"] = hud.ranking.dataRank.back();  // racers through the finish, for scripts to wait on
    out["ranking"] = Ranking(hud, level);
    // The cast also filters: with no popup open, or a different one, "raceWinPopup" is left out.
    if (const auto* popup = dynamic_cast<const WinModeRunTopDownPopup*>(
            CanvasManager::GetCurrentMenuByLayer(eUILayer::Popup)))
        out["raceWinPopup"] = RaceWinPopup(*popup);
}

}  // namespace

void MatchAutomation::Register() {
    WalkToStep::Register();
    Automation::RegisterStep(
        "autoplay",
        [](const nlohmann::ordered_json& step, std::string& error) -> std::unique_ptr<ScriptStep> {
            // The value has to be a real boolean, so 1 or "true" is refused with a message and a
            // null step. The step is const and operator[] cannot add a missing key, so the handler
            // relies on "autoplay" being there.
            if (!step["autoplay"].is_boolean()) {
                error = "\"autoplay\" takes true or false";
                return nullptr;
            }
            return std::make_unique<AutoplayStep>(step["autoplay"].get<bool>());
        });
    Automation::RegisterStep(
        "bots", [](const nlohmann::ordered_json& step, std::string& error) -> std::unique_ptr<ScriptStep> {
            if (!step["bots"].is_boolean()) {
                error = "\"bots\" takes true or false";
                return nullptr;
            }
            return std::make_unique<BotsStep>(step["bots"].get<bool>());
        });
    Automation::RegisterDumpSection("match", Describe);
    // Describes the match afresh on each check, so the answer follows the game as it runs.
    Automation::RegisterCondition("match", [](const nlohmann::ordered_json& expected) {
        nlohmann::ordered_json now;
        Describe(now);
        if (!expected.is_object()) return false;
        // A field that is not there yet counts as unmet, not as an error: {"isWin": true} is false
        // before a GameController exists. Values are compared whole, so an expected "actors" must
        // equal the entire list, and an empty expected object is met at once.
        for (const auto& [key, value] : expected.items())
            if (!now.contains(key) || now[key] != value) return false;
        return true;
    });
}

}  // namespace tikkel
