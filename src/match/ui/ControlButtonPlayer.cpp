/*
 * Turns a touch or a hotkey into the action for the player's side, and runs the cooldown shown
 * over the button. Both inputs meet in Press, which picks the call from the button's type and from
 * whether the player is the tikkel or a monster. A press does not start the cooldown itself: the
 * SkillDummy event does, and Update then counts it down and gives the button back.
 */
#include "match/ui/ControlButtonPlayer.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventID.h"
#include "framework/ui/CanvasManager.h"
#include "match/GameController.h"
#include "match/actors/BossManager.h"
#include "match/actors/CharacterControl.h"

namespace tikkel {

void ControlButtonPlayer::Awake() {
    if (GameController::Exists()) gameControl = &GameController::Instance();
    EventDispatcher::RegisterListener(EventID::SkillDummy, {this, &ControlButtonPlayer::OnSkillDummy});
}

void ControlButtonPlayer::OnDestroy() {
    // Names the same event, object and method as Awake, so the registration made there is the one
    // taken out.
    EventDispatcher::RemoveListener(EventID::SkillDummy, {this, &ControlButtonPlayer::OnSkillDummy});
}

bool ControlButtonPlayer::coolingDown() const {
    // The overlay's visibility is the cooldown's state: with no overlay set this is false even
    // while currentCountDown runs, and presses go through.
    return countdownPanel && countdownPanel->gameObject().activeSelf();
}

void ControlButtonPlayer::ShowSeconds(float seconds) {
    // Cuts the fraction off, so 4.9 reads 4 and the last second reads 0.
    if (txtTimeCountdown) txtTimeCountdown->text = std::to_string(static_cast<int>(std::trunc(seconds)));
}

void ControlButtonPlayer::OnSkillDummy(Component*, const std::any&) {
    if (buttonScale) buttonScale->SetEnabled(false);
    currentCountDown = coundownOriginal;
    ShowSeconds(coundownOriginal);
    if (!countdownPanel) return;
    countdownPanel->SetFillAmount(1.0f);
    countdownPanel->gameObject().SetActive(true);
}

void ControlButtonPlayer::Update() {
    // A popup or a full-screen ad over the match takes the keys.
    if (!hotkey.empty() && !CanvasManager::IsPopupShow() && !CanvasManager::IsCovered())
        if (const Input* input = Input::TryGet(); input && input->GetKeyDown(hotkey)) Press();
    if (currentCountDown <= 0.0f) return;
    currentCountDown -= Time::deltaTime();
    // With a length of 5 seconds and 2 left the fill is 0.4. The last frame can step below zero,
    // hence the clamp, and a zero length is kept out of the division.
    if (countdownPanel && coundownOriginal > 0.0f)
        countdownPanel->SetFillAmount(std::max(0.0f, currentCountDown) / coundownOriginal);
    ShowSeconds(std::max(0.0f, currentCountDown));
    // Passed once per cooldown, on the frame that reaches zero; from the next frame on the check
    // above returns first.
    if (currentCountDown > 0.0f) return;
    if (countdownPanel) countdownPanel->gameObject().SetActive(false);
    if (buttonScale) buttonScale->SetEnabled(true);
}

void ControlButtonPlayer::OnPointerDown(PointerEventData&) {
    Press();
}

void ControlButtonPlayer::Press() {
    // A HUD made before the referee finds it at the first press.
    if (!gameControl && GameController::Exists()) gameControl = &GameController::Instance();
    if (!gameControl) return;
    GameController& game = *gameControl;
    CharacterControl* character = game.charControl.Get();
    BossManager* monster = game.bossControl.Get();
    const bool tikkelSide = game.typeCharacter == TypeCharacter::Tikkel;
    const bool monsterSide = IsMonsterSide(game.typeCharacter);
    switch (type_buttoncontrol) {
        case TYPE_BUTTONCONTROL::HANDSHOOT:
            if (monsterSide && monster) monster->SetAttack();
            if (tikkelSide && character) character->HandAttack();
            break;
        case TYPE_BUTTONCONTROL::CABINET:
            if (tikkelSide && character) character->CabinetHide();
            break;
        case TYPE_BUTTONCONTROL::MISSION:
            game.ShowMission();
            break;
        case TYPE_BUTTONCONTROL::USESKILL:
            if (coolingDown()) break;
            if (monsterSide && monster) monster->UseSkill();
            if (tikkelSide && character) character->DropStraw_Skill();
            break;
        case TYPE_BUTTONCONTROL::NONE:
            break;
    }
}

}  // namespace tikkel
