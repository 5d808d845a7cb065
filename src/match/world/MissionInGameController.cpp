/*
 * Runs one mission point through the night: SetupStart opens it or turns it into scenery, and a
 * MissionCompleled event carrying its name closes it. CompleteMission then changes its look, stops
 * its pulse, updates the HUD and counts a goal. The `completed` flag guards both that path and the
 * pointer check made on Lose.
 */
#include "match/world/MissionInGameController.h"

#include "data/GameData.h"
#include "data/catalogues/MissionIngameData.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventDispatcher.h"
#include "match/GameController.h"
#include "match/ui/GamePlayMenu.h"
#include "match/world/GoalPointers.h"

namespace tikkel {
void MissionInGameController::Awake() {
    EventDispatcher::RegisterListener(EventID::MissionCompleled,
                                      {this, &MissionInGameController::OnMissionCompleted});
    EventDispatcher::RegisterListener(EventID::Lose, {this, &MissionInGameController::OnLose});
}

void MissionInGameController::OnDestroy() {
    EventDispatcher::RemoveListener(EventID::MissionCompleled,
                                    {this, &MissionInGameController::OnMissionCompleted});
    EventDispatcher::RemoveListener(EventID::Lose, {this, &MissionInGameController::OnLose});
}

void MissionInGameController::Start() {
    // A random point is set up by the level once it has drawn its task.
    if (!randomMission && !setUp_) SetupStart();
}

void MissionInGameController::SetupStart() {
    setUp_ = true;
    completed = waiting = false;
    const GameData* data = GameData::I();
    info = data && data->missionIngameData ? data->missionIngameData->GetMissionIngameInfo(missionIngameName)
                                           : nullptr;
    // Without a GameController the point counts as being on the task night, so it is open.
    const bool taskNight = !GameController::Exists() || GameController::Night() == ModeGameType::Night2;
    if (myBox) myBox->SetEnabled(taskNight);
    ShowSprite(!taskNight);
    // The pulse loops without end, so a second setup must not start another one on the same scale
    // while the first still runs.
    if (taskNight && missionSprite && !pulse_.IsActive())
        pulse_ =
            tween::Scale(missionSprite->transform(), kPulseScale, kPulseSeconds).SetLoops(-1, LoopType::Yoyo);
    if (!taskNight && hide) gameObject().SetActive(false);
}

void MissionInGameController::ShowSprite(bool done) {
    // Without catalogue info the renderer keeps its present picture; an empty picture name below
    // has the same effect.
    if (!missionSprite || !info) return;
    const std::string& picture = done ? info->completedSprite : info->normalSprite;
    if (!picture.empty()) missionSprite->sprite = picture;
}

void MissionInGameController::OnMissionCompleted(Component*, const std::any& param) {
    // The pointer form of any_cast gives null for another payload type, so such an event is
    // ignored instead of throwing.
    if (const auto* name = std::any_cast<MissionIngameName>(&param)) CompleteMission(*name);
}

void MissionInGameController::CompleteMission(MissionIngameName name) {
    // Every mission point hears the event, so the name picks out those it is for. The second test
    // keeps a repeated event from counting another goal.
    if (name != missionIngameName || completed) return;
    completed = true;
    pointerShown = false;
    if (myBox) myBox->SetEnabled(false);
    ShowSprite(true);
    // Stopped before the scale is reset, since a running pulse would overwrite it. It can stop
    // anywhere between 1 and 1.12, hence the reset.
    pulse_.Kill();
    if (missionSprite) missionSprite->transform().SetLocalScale(Vector2::One());
    if (!GameController::Exists()) return;
    if (GamePlayMenu::Exists()) GamePlayMenu::Instance().UpdateStateMission(name);
    GameController::Instance().CheckWin(TypeCharacter::Tikkel, 1);
}

void MissionInGameController::CheckPointMission() {
    if (completed || waiting) return;
    if (const std::optional<bool> due = GoalPointersDue()) pointerShown = *due;
}

void MissionInGameController::OnLose(Component*, const std::any&) {
    CheckPointMission();
}

}  // namespace tikkel
