/*
 * Runs a reaction game: a button lights briefly, and a tap on it counts towards the win. NewLight
 * picks the button, marks it in listButtonOpen and starts Unlight; Tap reads that mark and leads
 * to the next light, directly after a hit or through Fail after a miss. The lights are the alpha
 * of the button images, so a dark button is one at alpha 0. Waits run as routines on foreground
 * time, while the fade after a hit is a tween on unscaled time.
 */
#include "minitasks/puzzles/Memory2ButtonManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/ui/Palette.h"
#include "minitasks/FailShake.h"
#include "minitasks/ForegroundClock.h"
#include "minitasks/MiniTaskTemplate.h"
#include "minitasks/TaskButtons.h"

namespace tikkel {

void Memory2ButtonManager::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<Memory2ButtonManager>(root, kLayout, MissionIngameName::Memory2Button);
    popup.listensDoneTut = false;
    popup.listButton = TaskButtons::Under(UiFactory::FindChild(root, "buttonHolder"));
    popup.progressText = BoundWidget<Text>(root, "progressText");
    popup.panelImage = BoundObject(root, "panelImage");
    popup.failPanel = BoundObject(root, "failPanel");
}

void Memory2ButtonManager::Awake() {
    MiniTaskPopup::Awake();
    TaskButtons::WireClicks(listButton, [this](int index) { Tap(index); });
    if (GameObject* start = panelImage.Get())
        if (auto* button = start->GetComponent<Button>()) button->onClick.AddListener([this] { NewLight(); });
}

// The start panel while it is up, then the first button, or null when there are no buttons.
GameObject* Memory2ButtonManager::NavigationStart() const {
    if (panelImage && panelImage->activeSelf()) return panelImage.Get();
    return listButton.empty() ? nullptr : &listButton.front()->gameObject();
}

void Memory2ButtonManager::ResetTask() {
    for (const Ref<Button>& button : listButton)
        if (Image* image = TaskButtons::ImageOf(button)) {
            // A fade left over from a hit would go on changing the alpha after the reset.
            tween::Kill(*image);
            image->SetColor(Color::White().WithAlpha(0.0f));
        }
    listButtonOpen.assign(listButton.size(), false);
    progress = 0;
    ShowProgress();
    if (panelImage) panelImage->SetActive(true);
    if (failPanel) failPanel->SetActive(false);
}

void Memory2ButtonManager::ShowProgress() {
    // The 4 is written out here, so it has to change together with kHitsToWin.
    if (Text* text = progressText.Get()) text->text = std::to_string(progress) + "/4";
}

void Memory2ButtonManager::NewLight() {
    if (listButton.empty()) return;
    ShowTut(false);
    if (panelImage) panelImage->SetActive(false);
    id = Random::Range(0, static_cast<int>(listButton.size()));
    TaskButtons::SetAlpha(listButton[static_cast<size_t>(id)], 1.0f);
    // Clears the mark of the previous light, so a tap on that button is now a miss unless it was
    // drawn again.
    listButtonOpen.assign(listButton.size(), false);
    listButtonOpen[static_cast<size_t>(id)] = true;
    // The index is passed along because `id` may name another button by the time the wait is over.
    StartRoutine(Unlight(id));
}

Routine Memory2ButtonManager::Unlight(int index) {
    co_await WaitForegroundSeconds(kLitSeconds);
    // Takes away the light but not the mark in listButtonOpen, so a tap after the button goes dark
    // still counts.
    TaskButtons::SetAlpha(listButton[static_cast<size_t>(index)], 0.0f);
}

Routine Memory2ButtonManager::NextLightSoon(double delay) {
    co_await WaitForegroundSeconds(delay);
    NewLight();
}

void Memory2ButtonManager::Tap(int index) {
    if (!listButtonOpen[static_cast<size_t>(index)]) {
        StartRoutine(Fail(index));
        return;
    }
    if (Image* image = TaskButtons::ImageOf(listButton[static_cast<size_t>(index)])) {
        tween::Kill(*image);
        image->SetAlpha(1.0f);
        // Waits 0.2 seconds and fades for 0.2, so it is over at 0.4, ahead of the next light at
        // 0.5, which may fall on the same button.
        tween::Fade(*image, 0.0f, kHitFadeSeconds).SetDelay(kHitFadeSeconds).SetUnscaled();
    }
    ++progress;
    ShowProgress();
    TaskButtons::Shot("ClickRemember");
    if (progress >= kHitsToWin) {
        Close();
        return;
    }
    StartRoutine(NextLightSoon(kNextLightDelay));
}

Routine Memory2ButtonManager::Fail(int index) {
    // Kept as a Ref because it is used again after the wait, when the image may be gone.
    const Ref<Image> image = TaskButtons::ImageOf(listButton[static_cast<size_t>(index)]);
    if (image) {
        tween::Kill(*image);
        image->SetColor(palette::kTikkelRed);
    }
    progress = 0;
    ShowProgress();
    if (failPanel) {
        failPanel->SetActive(true);
        PlayFailShake(*failPanel);
    }
    TaskButtons::Shot("SliderCardFail");
    co_await WaitForegroundSeconds(kFailSeconds);
    if (failPanel) failPanel->SetActive(false);
    // Back to an unlit white, so a later light on this button is not red.
    if (image) image->SetColor(Color::White().WithAlpha(0.0f));
    // Together with the wait above, the next light comes 1.5 seconds after the miss.
    co_await NextLightSoon(kNextLightDelay);
}

}  // namespace tikkel
