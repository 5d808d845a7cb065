/*
 * Deals the numbers 1 to 10 over a panel of buttons and checks that they are pressed in rising
 * order. count holds the last number pressed correctly, so the button expected next is always
 * count + 1, and that one blinks. Clicks reach OnClick through the static instance; a right press
 * moves the blink on, while a wrong one clears the panel but keeps the same deal. The press that
 * brings count up to the number of buttons closes the popup after a short delay.
 */
#include "minitasks/puzzles/CameraTaskPopup.h"

#include <numeric>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinding.h"
#include "minitasks/MiniTaskTemplate.h"
#include "minitasks/TaskButtons.h"

namespace tikkel {

void ButtonCameraTask::SetNumber(int number) {
    id = number;
    if (Text* text = numberTxt.Get()) text->text = std::to_string(number);
}

// Fades from the current alpha to full and back, 0.25 s each way, until StopBlink kills the tween.
// The light should be at 0 beforehand, or the blink will not reach dark.
void ButtonCameraTask::Blink() {
    if (Image* light = turnOnImg.Get())
        tween::Fade(*light, 1.0f, CameraTaskPopup::kBlinkSeconds).SetLoops(-1, LoopType::Yoyo);
}

// Leaves the alpha wherever the blink had got to, so callers follow it with SetLight.
void ButtonCameraTask::StopBlink() {
    if (Image* light = turnOnImg.Get()) tween::Kill(*light);
}

void ButtonCameraTask::SetLight(float alpha) {
    if (Image* light = turnOnImg.Get()) light->SetAlpha(alpha);
}

void CameraTaskPopup::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<CameraTaskPopup>(root, kLayout, MissionIngameName::Camera);
    popup.buttonHolder = BoundObject(root, "buttonHolder");
    for (const Ref<Button>& button : TaskButtons::Under(popup.buttonHolder.Get())) {
        GameObject& object = button->gameObject();
        auto* camera = object.AddComponent<ButtonCameraTask>();
        camera->numberBtn = button;
        camera->turnOnImg = BoundWidget<Image>(object, "turnOnImg");
        camera->numberTxt = BoundWidget<Text>(object, "numberTxt");
        popup.listBtn.emplace_back(camera);
    }
    if (popup.listBtn.size() != kButtons)
        Log::Error(std::string(kLayout) + ": \"buttonHolder\" holds " + std::to_string(popup.listBtn.size()) +
                   " buttons; the camera panel needs one for each number 1 to 10");
}

void CameraTaskPopup::Awake() {
    MiniTaskPopup::Awake();
    instance_ = this;
    for (const Ref<ButtonCameraTask>& camera : listBtn)
        if (camera && camera->numberBtn)
            camera->numberBtn->onClick.AddListener([camera] {
                // Both the popup and the button are looked up at the time of the click, so a click
                // after either is gone does nothing.
                if (CameraTaskPopup* popup = Instance(); popup && camera) popup->OnClick(*camera);
            });
}

void CameraTaskPopup::OnDestroy() {
    // Cleared only by its current owner, so a popup destroyed late does not wipe out a newer one.
    if (instance_ == this) instance_ = nullptr;
    MiniTaskPopup::OnDestroy();
}

// A fresh panel every opening: a second camera point in the same night must not find this one solved.
void CameraTaskPopup::ResetTask() {
    Deal();
}

void CameraTaskPopup::Deal() {
    // From 1 to 10 each time, so that the deal follows from the generator alone.
    listId.resize(kButtons);
    std::iota(listId.begin(), listId.end(), 1);
    Shuffle(listId);
    for (size_t i = 0; i < listBtn.size() && i < listId.size(); ++i)
        if (ButtonCameraTask* button = listBtn[i].Get()) button->SetNumber(listId[i]);
    // The old blink has to stop before the new button 1 starts its own, since the earlier deal may
    // have left another button blinking.
    AllDark();
    if (ButtonCameraTask* first = Numbered(1)) first->Blink();
}

// Also clears the clicked flags, without which buttons pressed before a mistake would ignore the
// next attempt.
void CameraTaskPopup::AllDark() {
    count = 0;
    for (const Ref<ButtonCameraTask>& button : listBtn)
        if (button) {
            button->StopBlink();
            button->SetLight(0.0f);
            button->clicked = false;
        }
}

ButtonCameraTask* CameraTaskPopup::Numbered(int number) const {
    for (const Ref<ButtonCameraTask>& button : listBtn)
        if (button && button->id == number) return button.Get();
    return nullptr;
}

// With count at 3, pressing 4 lights it and makes 5 blink; pressing 7 darkens the panel and sets
// count back to 0. Pressing 2 again changes nothing, because its clicked flag is still set and the
// press never reaches the order check.
void CameraTaskPopup::OnClick(ButtonCameraTask& button) {
    if (button.clicked) return;
    button.clicked = true;
    PlayerMoved(true);
    // The blink must end before the light is set, or it would go on changing the alpha.
    button.StopBlink();
    if (button.id != count + 1) {
        AllDark();
        StartRoutine(BlinkFirstAtEndOfFrame());
        return;
    }
    count = button.id;
    // After the last number there is no next button to blink; the delay leaves the full panel lit
    // for 0.25 s before Close.
    if (count == static_cast<int>(listBtn.size()))
        StartRoutine(SucceedSoon());
    else if (ButtonCameraTask* next = Numbered(count + 1))
        next->Blink();
    button.SetLight(1.0f);
    TaskButtons::Shot("ClickRemember");
}

// The hint hand taps the button numbered 1, wherever the deal put it.
void CameraTaskPopup::OnOpenEnded() {
    ShowTut(true);
    HintHand* hand = hintHand();
    const ButtonCameraTask* first = Numbered(1);
    if (!hand || !first) return;
    const Vector2 at = hand->PointFrom(first->transform(), {});
    // Start and end are the same point, so the hand stays over the button instead of dragging.
    PlayHandAnimation("CameraTut", {{at, at}});
}

Routine CameraTaskPopup::SucceedSoon() {
    co_await WaitForSeconds{kSucceedDelay};
    Close();
}

// Puts off the new blink until the frame of the wrong click is over, so the panel is fully dark
// first.
Routine CameraTaskPopup::BlinkFirstAtEndOfFrame() {
    co_await EndOfFrame{};
    if (ButtonCameraTask* first = Numbered(1)) first->Blink();
}

}  // namespace tikkel
