/*
 * Runs a memory game in which a pattern flashes and the player then presses its buttons. Deal
 * picks a pattern and starts Show, which blinks it and hides it again; Press takes hits off
 * listButtonSelected and starts Fail on a miss. `available` keeps the size of the pattern while
 * listButtonSelected shrinks to what is still to be found. running_ holds the Show or Fail routine
 * started last, and it is stopped before another takes its place.
 */
#include "minitasks/puzzles/MemoButtonManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/ui/Palette.h"
#include "minitasks/FailShake.h"
#include "minitasks/ForegroundClock.h"
#include "minitasks/MiniTaskTemplate.h"
#include "minitasks/TaskButtons.h"

namespace tikkel {

void MemoButtonManager::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<MemoButtonManager>(root, kLayout, MissionIngameName::MemoryButton);
    popup.listensDoneTut = false;
    popup.listButton = TaskButtons::Under(UiFactory::FindChild(root, "buttonHolder"));
    popup.failPanel = BoundObject(root, "failPanel");
    popup.lampImage = BoundWidget<Image>(root, "lampImage");
    popup.panelButton = BoundObject(root, "panelButton");
    popup.randomButtonGameObject = BoundObject(root, "randomButtonGameObject");
}

void MemoButtonManager::Awake() {
    MiniTaskPopup::Awake();
    TaskButtons::WireClicks(listButton, [this](int index) { Press(index); });
    if (GameObject* start = randomButtonGameObject.Get())
        if (auto* button = start->GetComponent<Button>()) button->onClick.AddListener([this] { Deal(); });
}

// Leaves no pattern dealt and the start button showing.
void MemoButtonManager::ResetTask() {
    for (const Ref<Button>& button : listButton) {
        TaskButtons::ShowSprite(button, buttonCloseSprite);
        if (Image* image = TaskButtons::ImageOf(button)) image->SetColor(Color::White());
    }
    listButtonSelected.clear();
    available = 0;
    progress = 0;
    if (failPanel) failPanel->SetActive(false);
    if (panelButton) panelButton->SetActive(false);
    if (lampImage) lampImage->SetColor(Color::White());
    if (randomButtonGameObject) randomButtonGameObject->SetActive(true);
}

bool MemoButtonManager::Showing() const {
    return panelButton && panelButton->activeSelf();
}

void MemoButtonManager::Deal() {
    // A flash or a miss still under way would go on changing sprites over the new pattern.
    StopRoutine(running_);
    DealPattern();
    running_ = StartRoutine(Show());
}

// Also what ends a miss, whether its second has passed or the start button was pressed during it.
void MemoButtonManager::DealPattern() {
    ShowTut(false);
    if (failPanel) failPanel->SetActive(false);
    if (lampImage) lampImage->SetColor(Color::White());
    listButtonSelected.clear();
    available = 0;
    // Hits on an earlier pattern do not count towards this one.
    progress = 0;
    for (int i = 0; i < static_cast<int>(listButton.size()); ++i) {
        const Ref<Button>& button = listButton[static_cast<size_t>(i)];
        TaskButtons::ShowSprite(button, buttonCloseSprite);
        // The range leaves out 6, so each button has a one in five chance until maxLightOpen are
        // lit; the rest then stay dark.
        if (available < maxLightOpen && Random::Range(1, 6) == 1) {
            TaskButtons::ShowSprite(button, buttonOpenSprite);
            listButtonSelected.push_back(i);
            ++available;
        }
        // Clears the red that Fail leaves on a wrongly pressed button.
        if (Image* image = TaskButtons::ImageOf(button)) image->SetColor(Color::White());
    }
    // The draw may light nothing. An empty pattern could not be won, as any press on it would be a
    // miss, so one button is lit by force.
    if (available == 0 && !listButton.empty()) {
        const int lit = Random::Range(0, static_cast<int>(listButton.size()));
        TaskButtons::ShowSprite(listButton[static_cast<size_t>(lit)], buttonOpenSprite);
        listButtonSelected.push_back(lit);
        available = 1;
    }
    TaskButtons::Shot("ShowRemember");
    // Show counts up from here, so without the reset a second pattern would not blink.
    flashingLightNumber = 0;
    if (randomButtonGameObject) randomButtonGameObject->SetActive(false);
}

Routine MemoButtonManager::Show() {
    // The panel stays on for the whole flash, which is what Showing reports.
    if (panelButton) panelButton->SetActive(true);
    co_await WaitForegroundSeconds(kShowDelay);
    while (flashingLightNumber < kFlashes) {
        co_await WaitForegroundSeconds(kFlashTick);
        ++flashingLightNumber;
        // Odd ticks darken the pattern and even ticks light it. With six flashes of 0.1 seconds it
        // goes dark on 1, 3 and 5 and is lit again on 6, and the loop below then shuts it.
        for (int index : listButtonSelected)
            TaskButtons::ShowSprite(listButton[static_cast<size_t>(index)],
                                    flashingLightNumber % 2 == 1 ? buttonCloseSprite : buttonOpenSprite);
    }
    for (int index : listButtonSelected)
        TaskButtons::ShowSprite(listButton[static_cast<size_t>(index)], buttonCloseSprite);
    if (panelButton) panelButton->SetActive(false);
    if (randomButtonGameObject) randomButtonGameObject->SetActive(true);
}

void MemoButtonManager::Press(int index) {
    const Ref<Button>& button = listButton[static_cast<size_t>(index)];
    TaskButtons::ShowSprite(button, buttonOpenSprite);
    // Order does not matter, as the index is looked up anywhere in the list.
    const auto selected = std::find(listButtonSelected.begin(), listButtonSelected.end(), index);
    if (selected == listButtonSelected.end()) {
        StopRoutine(running_);
        running_ = StartRoutine(Fail(index));
        return;
    }
    // Taking the index out makes a second press on the same button a miss. With 2, 5 and 7 dealt,
    // pressing 5 leaves 2 and 7 and a progress of 1 out of 3.
    listButtonSelected.erase(selected);
    ++progress;
    TaskButtons::Shot("ClickRemember");
    if (progress == available) {
        progress = 0;
        if (lampImage) lampImage->SetColor(palette::kTikkelGreen);
        Close();
    }
}

Routine MemoButtonManager::Fail(int index) {
    progress = 0;
    if (failPanel) {
        failPanel->SetActive(true);
        PlayFailShake(*failPanel);
    }
    if (lampImage) lampImage->SetColor(palette::kTikkelRed);
    if (Image* image = TaskButtons::ImageOf(listButton[static_cast<size_t>(index)]))
        image->SetColor(palette::kTikkelRed);
    TaskButtons::Shot("SliderCardFail");
    co_await WaitForegroundSeconds(kFailSeconds);
    // Not Deal, which would stop running_, and that is this very routine. Show is awaited here for
    // the same reason: running_ goes on standing for the miss and the flash after it.
    DealPattern();
    co_await Show();
}

}  // namespace tikkel
