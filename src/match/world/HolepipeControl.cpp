/*
 * Opens a hole pipe for a dropped character and shuts it again after a delay. TakeCharacter is the
 * whole drop: it opens the pipe, moves the character onto the hole and has it fall in when the
 * move ends. The handle in close_ holds the one pending shut, and the end of the match hides the
 * guide marker through the event listeners.
 */
#include "match/world/HolepipeControl.h"

#include "data/GameData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventDispatcher.h"
#include "match/LevelController.h"
#include "match/actors/CharacterManager.h"

namespace tikkel {

void HolepipeControl::Awake() {
    EventDispatcher::RegisterListener(EventID::Lose, {this, &HolepipeControl::OnMatchOver});
    EventDispatcher::RegisterListener(EventID::Victory, {this, &HolepipeControl::OnMatchOver});
}

// Removes the same two pairs that Awake registered, so no event reaches a destroyed pipe.
void HolepipeControl::OnDestroy() {
    EventDispatcher::RemoveListener(EventID::Lose, {this, &HolepipeControl::OnMatchOver});
    EventDispatcher::RemoveListener(EventID::Victory, {this, &HolepipeControl::OnMatchOver});
}

void HolepipeControl::OnMatchOver(Component*, const std::any&) {
    ShowWayPoint(false);
}

void HolepipeControl::OpenHolepipe() {
    // Drops the shut still pending from an earlier catch, so the full delay counts from the latest
    // one. Without this, the older routine would close the pipe too soon.
    StopRoutine(close_);
    state_holepipe = STATE_HOLEPIPE::OPEN;
    if (holepipe) holepipe->sprite = openState;
    if (AudioManager::Exists()) AudioManager::Instance().Shot("DoorOpen");
    close_ = StartRoutine(CloseLater());
}

Routine HolepipeControl::CloseLater() {
    co_await GameData::TimeCloseHolePipe();
    state_holepipe = STATE_HOLEPIPE::CLOSE;
    if (holepipe) holepipe->sprite = closeState;
    if (AudioManager::Exists()) AudioManager::Instance().Shot("DoorClose");
    close_ = {};
}

void HolepipeControl::TakeCharacter(CharacterManager& caught) {
    OpenHolepipe();
    LevelController* level = LevelController::Exists() ? &LevelController::Instance() : nullptr;
    GameObject& body = caught.gameObject();
    // Moved under the level's character point if there is one, otherwise left without a parent.
    body.transform().SetParent(level && level->character_point ? &level->character_point->transform()
                                                               : nullptr);
    if (level) level->SetStateHolepipe();
    tween::Move(body.transform(), transform().position(), kDropSeconds)
        .OnComplete([who = Ref<CharacterManager>(&caught)] {
            // The character may be destroyed during the 0.2 s move, hence the check of the
            // reference.
            if (who) who->FallIntoHole();
        });
}

}  // namespace tikkel
