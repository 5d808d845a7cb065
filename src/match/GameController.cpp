/*
 * Runs a match from level load to result popup. Start loads the level, then CheckWin adds up
 * reported goals and catches while CheckLose takes defeats; isWin and isLose make sure that a
 * settled match is not settled again. A result stages the actors at once and leaves the popup to a
 * delayed routine. A defeat can still turn into a revive or more-time offer, and the PlayerRevive
 * event leads to CheckCharRevive, which clears isLose and reopens the match.
 */
#include "match/GameController.h"

#include <algorithm>

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "framework/events/EventDispatcher.h"
#include "match/LevelController.h"
#include "match/MatchUi.h"
#include "match/MoreTimeRecords.h"
#include "match/actors/BossManager.h"
#include "match/actors/CharacterControl.h"
#include "match/level/LevelLoader.h"
#include "match/ui/CameraController.h"
#include "match/ui/GamePlayMenu.h"
#include "match/world/TargetKeyLevel.h"
#include "match/world/TargetMoveEndLevel.h"

namespace tikkel {
namespace {

// Null while no LevelController exists, so callers test the result before using it.
LevelController* Level() {
    return LevelController::Exists() ? &LevelController::Instance() : nullptr;
}

}  // namespace

void GameController::Awake() {
    SingletonComponent<GameController>::Awake();
    MatchUi::Init("Prefabs/UI/", "MainUI/GamePlayMenu");
}

void GameController::Start() {
    // The level has to be loaded first, because the lines below look for its controller and its
    // exit.
    InitRandomLevel();
    if (Night() == ModeGameType::Night3) {
        if (LevelController* level = Level(); level && level->targetMoveEnd)
            level->targetMoveEnd->gameObject().SetActive(false);
        // Holds back the win on this night: CheckWin opens the exit when the goal is reached, then
        // returns for as long as this flag is set.
        isTargetEnd = true;
    }
    EventDispatcher::RegisterListener(EventID::PlayerRevive, {this, &GameController::OnPlayerRevive});
}

void GameController::OnDestroy() {
    EventDispatcher::RemoveListener(EventID::PlayerRevive);
}

void GameController::OnPlayerRevive(Component*, const std::any&) {
    CheckCharRevive();
}

ModeGameType GameController::Night() {
    return GameData::I() ? GameData::I()->CurrentNight() : ModeGameType::Night1;
}

int32_t GameController::NightTarget(ModeGameType night) {
    const auto& targets = GameData::NightTargetObjects;
    // The clamp also covers a negative night, which becomes a huge size_t and lands on the last
    // entry.
    const auto index = std::clamp<size_t>(static_cast<size_t>(night), 0, targets.size() - 1);
    return targets[index];
}

int32_t GameController::PickLevelNumber(ModeGameType night) {
    if (night == ModeGameType::Night4) return GetRandom(GameData::LevelRun);
    if (night == ModeGameType::Night3) return GetRandom(GameData::LevelTrain);
    // The previous pick is filtered out before drawing, so one draw is enough. While
    // previousMapMode2 still holds its initial 1, level 1 is left out. The field is static and
    // therefore survives the scene load in Replay.
    std::vector<int32_t> choices;
    for (int32_t number : GameData::LevelNormal)
        if (number != previousMapMode2) choices.push_back(number);
    previousMapMode2 = GetRandom(choices);
    return previousMapMode2;
}

void GameController::InitRandomLevel() {
    const std::string resource = LevelLoader::ResourceName(PickLevelNumber(Night()));
    const Prefab* prefab = Resources::Load(resource);
    // With no prefab the method ends here: levelMap stays unset and the camera keeps its bounds
    // and position.
    if (!prefab) {
        Log::Error("Level " + resource + " is not registered");
        return;
    }
    // The race levels stand where their template puts them; the others at the origin.
    levelMap = Night() == ModeGameType::Night4 ? Instantiate(*prefab) : Instantiate(*prefab, Vector2{});
    if (LevelController* controller = Level(); controller && CameraController::Exists()) {
        CameraController& camera = CameraController::Instance();
        camera.SetBounds(
            levelMap->transform().position(),
            Vector2{static_cast<float>(controller->gridWidth), static_cast<float>(controller->gridDepth)});
        camera.SnapTo(controller->StartPosition());
    }
}

void GameController::HideHolepipeMarkers() {
    if (LevelController* level = Level()) level->SetStateHolepipe();
}

// Sets both sides in one pass with opposite results: charactersWin true means the monsters lose.
// Inactive actors are skipped. onlyPlayerCharacter narrows the character loop alone; the monsters
// are staged either way.
void GameController::SetActorsFinal(bool charactersWin, bool onlyPlayerCharacter) {
    LevelController* level = Level();
    if (!level) return;
    for (const Ref<CharacterManager>& character : level->listCharacter) {
        if (!character || !character->gameObject().activeInHierarchy()) continue;
        if (onlyPlayerCharacter && !character->IsPlayer()) continue;
        charactersWin ? character->WinState() : character->LoseState();
    }
    for (const Ref<BossManager>& monster : level->listMonster) {
        if (!monster || !monster->gameObject().activeInHierarchy()) continue;
        charactersWin ? monster->LoseState() : monster->WinState();
    }
}

void GameController::WinMatch(bool raceNightRule) {
    // Set before anything else, so a report arriving during the camera move or the popup delay
    // finds the match already decided.
    isWin = true;
    HideHolepipeMarkers();
    MoveCameraToKeyPosWin();
    // With raceNightRule on Night4 only the player's character gets the win state; the other
    // runners are left as they are.
    SetActorsFinal(true, raceNightRule && Night() == ModeGameType::Night4);
}

void GameController::CheckWin(TypeCharacter typeValue, int32_t keyCount) {
    if (typeValue == TypeCharacter::Tikkel) {
        // Goals are added before the guard, so they still count while isLose is set.
        // CheckCharRevive relies on this when it compares the total with the target.
        currentCollectObject += keyCount;
        if (isWin || isLose || currentCollectObject < NightTarget(Night())) return;
        // For a monster player the characters reaching their goal is a defeat. The actors are
        // staged here, so CheckLose gets false and does not stage them again.
        if (IsMonsterSide(typeCharacter)) {
            SetActorsFinal(true);
            CheckLose(false);
            return;
        }
        if (Night() == ModeGameType::Night3) {
            LevelController* level = Level();
            // The inactive check makes this happen once: goals reported after the exit has opened
            // do not shake the train again.
            if (level && level->targetMoveEnd && !level->targetMoveEnd->gameObject().activeSelf()) {
                level->ShakeTrain();
                level->targetMoveEnd->gameObject().SetActive(true);
                level->targetMoveEnd->CheckWaypoint();
            }
        }
        if (isTargetEnd) return;
        WinMatch(true);
        return;
    }
    if (!IsMonsterSide(typeValue)) return;
    currentKillEnemy += keyCount;
    LevelController* level = Level();
    // A monster player wins when its catches reach the number of characters in the level, so with
    // 6 listed the sixth catch decides the match.
    const auto characters = level ? static_cast<int32_t>(level->listCharacter.size()) : 0;
    if (isWin || isLose || currentKillEnemy < characters) return;
    isWin = true;
    HideHolepipeMarkers();
    MoveCameraToKeyPosWin();
    SetActorsFinal(false);
}

void GameController::CheckLose(bool isEndTime) {
    if (isWin || isLose) return;
    isLose = true;
    EventDispatcher::PostEvent(EventID::Lose, this);
    // When time runs out the side opposing the monsters wins only if the player is a monster; for
    // a Tikkel player the same call makes the characters lose. Other defeats leave the actors
    // alone here.
    if (isEndTime) SetActorsFinal(IsMonsterSide(typeCharacter));
    StartRoutine(DelayShowLose());
}

// Both paths start DelayShowWin exactly once: right away, or on Night1 as Tikkel when the camera
// has reached the start point.
void GameController::MoveCameraToKeyPosWin() {
    LevelController* level = Level();
    if (Night() == ModeGameType::Night1 && typeCharacter == TypeCharacter::Tikkel &&
        CameraController::Exists() && level && level->startPoint) {
        CameraController& camera = CameraController::Instance();
        camera.ClearFollow();
        // The callback runs after the camera move, when either object may be gone, so it holds
        // Refs and tests them instead of using raw pointers.
        const Ref<GameController> self = this;
        const Ref<TargetKeyLevel> start = level->startPoint;
        camera.MoveCameraToPos(start->transform().position(), 10.0f, 0.0f, Ease::InOutQuad, [self, start] {
            if (start) start->WinVFXStartPoint();
            if (self) self->StartRoutine(self->DelayShowWin());
        });
        return;
    }
    StartRoutine(DelayShowWin());
}

Routine GameController::DelayShowWin() {
    EventDispatcher::PostEvent(EventID::Victory, this);
    co_await GameData::DelayShowWinpopup();
    // The key night waits twice, with a camera shake between the two delays, so its popup comes
    // later than on other nights.
    if (Night() == ModeGameType::Night1 && typeCharacter == TypeCharacter::Tikkel) {
        if (CameraController::Exists()) CameraController::Instance().ShakeCamera(0);
        co_await GameData::DelayShowWinpopup();
    }
    MatchUi::PopAllMenus();
    MatchUi::PopAllPopups();
    MatchUi::Push(Night() == ModeGameType::Night4 ? "Popup/WinModeRunTopDownPopup" : "Popup/WinPopup");
}

Routine GameController::DelayShowLose() {
    co_await GameData::DelayShowLosepopup();
    // Time left separates the two offers: above zero the player was caught and may revive, at zero
    // the clock ran out and more time may be offered. Without a HUD it counts as run out.
    const float timeLeft = GamePlayMenu::Exists() ? GamePlayMenu::Instance().currentTimeCountdown : 0.0f;
    if (timeLeft > 0.0f) {
        // A revive is offered once per match and only with more than 10 seconds left; a catch at 8
        // seconds goes straight to the lose popup. isLose stays set while the offer is open.
        if (!isRevive && typeCharacter == TypeCharacter::Tikkel && timeLeft > 10.0f) {
            isRevive = true;
            MatchUi::Push("Popup/RevivePopup");
            HideHolepipeMarkers();
            co_return;
        }
    } else if (isMoreTime && CheckShowMoreTime()) {
        MatchUi::Push("Popup/MoreTimePopup");
        // Cleared when the offer is made, not when it is accepted, so it is not repeated on the
        // next timeout.
        isMoreTime = false;
        HideHolepipeMarkers();
        co_return;
    }
    if (GamePlayMenu::Exists())
        if (GameObject* panel = GamePlayMenu::Instance().ItemCollectPanel()) panel->SetActive(false);
    MatchUi::PopAllMenus();
    MatchUi::Push("Popup/LosePopup");
    HideHolepipeMarkers();
}

bool GameController::CheckShowMoreTime() {
    isCheckShowMoreTime = false;
    // More time only helps if the chase can go on: a monster player needs at least one living
    // character to catch, a Tikkel player has to be alive.
    if (IsMonsterSide(typeCharacter)) {
        if (LevelController* level = Level())
            isCheckShowMoreTime =
                std::any_of(level->listCharacter.begin(), level->listCharacter.end(),
                            [](const Ref<CharacterManager>& c) { return c && !c->IsDead(); });
    } else {
        isCheckShowMoreTime = charControl && !charControl->IsDead();
    }
    return isCheckShowMoreTime;
}

void GameController::CheckCharRevive() {
    isLose = false;
    // Goals collected while isLose was set could not win the match in CheckWin, so the total is
    // compared again now that the flag is cleared.
    if (!isWin && typeCharacter == TypeCharacter::Tikkel && currentCollectObject >= NightTarget(Night()))
        WinMatch(false);
    if (GamePlayMenu::Exists()) GamePlayMenu::Instance().ContinueCountDownTime();
}

void GameController::CheckSkillAdded(SkillNameType skillName) {
    // Recorded before the HUD check, so the skill is kept even when there is no HUD to update.
    listSkillAdded.push_back(skillName);
    if (!GamePlayMenu::Exists()) return;
    if (skillName == SkillNameType::DropStraw) GamePlayMenu::Instance().ActiveSkillDropButton(true);
    if (skillName == SkillNameType::MoreTime) GamePlayMenu::Instance().SetMoreTimeCountdown();
}

void GameController::GetCharacterControl(GameObject* obj) {
    if (!obj) return;
    // typeCharacter decides which reference is filled, so it has to be final before the player's
    // object is passed in.
    if (typeCharacter == TypeCharacter::Tikkel)
        charControl = obj->GetComponent<CharacterControl>();
    else
        bossControl = obj->GetComponent<BossManager>();
}

void GameController::ShowMission() {
    const std::string_view identifier = MissionPopupIdentifier(activeMission);
    if (!identifier.empty()) MatchUi::Push(identifier);
}

void GameController::Replay() {
    MatchUi::LoadGamePlayScene();
}

}  // namespace tikkel
