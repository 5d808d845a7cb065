/*
 * Plays a task of a single press: one image fills while another empties, and the end of the
 * emptying closes the popup. blockClick doubles as the record that the press has been taken, set
 * by Press and cleared by ResetTask.
 */
#include "minitasks/puzzles/ReplaceWaterJug.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/audio/AudioManager.h"
#include "minitasks/MiniTaskTemplate.h"

namespace tikkel {

void ReplaceWaterJug::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<ReplaceWaterJug>(root, kLayout, MissionIngameName::ReplaceWaterJug);
    popup.fill1 = BoundWidget<Image>(root, "fill1");
    popup.fill2 = BoundWidget<Image>(root, "fill2");
    popup.replaceBtn = BoundWidget<Button>(root, "replaceBtn");
    popup.blockClick = BoundObject(root, "blockClick");
}

void ReplaceWaterJug::Awake() {
    MiniTaskPopup::Awake();
    if (Button* button = replaceBtn.Get()) button->onClick.AddListener([this] { Press(); });
}

GameObject* ReplaceWaterJug::NavigationStart() const {
    return replaceBtn ? &replaceBtn->gameObject() : nullptr;
}

void ReplaceWaterJug::ResetTask() {
    if (fill1) fill1->SetFillAmount(0.0f);
    if (fill2) fill2->SetFillAmount(1.0f);
    // The button takes a press again at every opening.
    if (blockClick) blockClick->SetActive(false);
}

// A popup taken off mid-fill (a lost night, the back key) must not finish the task while it is away.
void ReplaceWaterJug::OnDisable() {
    if (fill1) tween::Kill(*fill1);
    // This tween carries the call to Close, so it is the one that could finish the task.
    if (fill2) tween::Kill(*fill2);
}

void ReplaceWaterJug::Press() {
    // Active from the first press until the next ResetTask, so a second press cannot start the
    // tweens again.
    if (blockClick && blockClick->activeSelf()) return;
    const bool sound = AudioManager::Exists();
    if (sound) AudioManager::Instance().Shot("ClickMiniTaskBtn");
    PlayerMoved(false);
    if (sound) AudioManager::Instance().Shot("FillWater");
    const auto seconds = static_cast<float>(timeCooldown);
    if (fill1) tween::Fill(*fill1, 1.0f, seconds).SetEase(Ease::Linear);
    // Only the emptying reports completion, as both tweens last equally long. Without that image
    // there is nothing to wait for, and the task closes at once.
    if (fill2)
        tween::Fill(*fill2, 0.0f, seconds).SetEase(Ease::Linear).OnComplete([this] { Close(); });
    else
        Close();
    if (blockClick) blockClick->SetActive(true);
}

}  // namespace tikkel
