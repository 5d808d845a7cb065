/*
 * Runs a task solved by holding one button for a set number of whole seconds. Press starts a width
 * tween on the progress bar and the Tick routine, which counts in secondMouseDown and lights the
 * bars; Release ends both and either clears the attempt or leaves the bar full. When the count is
 * reached, Tick calls Done, which shows success and closes the popup. ResetTask puts the count,
 * the check flag and the colours back for the next opening.
 */
#include "minitasks/puzzles/WifiManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/Palette.h"
#include "minitasks/ForegroundClock.h"
#include "minitasks/MiniTaskTemplate.h"
#include "minitasks/PadHoldDriver.h"
#include "minitasks/PressHoldHintHand.h"

namespace tikkel {
namespace {

constexpr double kBlinkGreenSeconds = 0.6;
constexpr double kBlinkWhiteSeconds = 0.3;

void Shot(const char* clip) {
    if (AudioManager::Exists()) AudioManager::Instance().Shot(clip);
}

}  // namespace

void WifiManager::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<WifiManager>(root, kLayout, MissionIngameName::RebootWifi);
    popup.handTut = BoundObject(root, "tut");
    popup.hand = BoundObject(root, "hand");
    PressHoldHintHand::AddTo(popup.hand.Get());
    popup.infoMissionText = BoundWidget<Text>(root, "infoMissionText");
    popup.pointerTranslate = BoundWidget<RectTransform>(root, "pointerTranslate");
    popup.vach1Image = BoundWidget<Image>(root, "vach1Image");
    popup.vach2Image = BoundWidget<Image>(root, "vach2Image");
    popup.vach3Image = BoundWidget<Image>(root, "vach3Image");
    popup.powerImage = BoundWidget<Image>(root, "powerImage");
    if (GameObject* button = UiFactory::FindChild(root, "buttonImage")) {
        popup.buttonImage = button->GetComponent<Image>();
        // The layout's own colour becomes the pressed look, so it has to be read before ResetTask
        // paints the button with buttonOff.
        if (popup.buttonImage) popup.buttonOn = popup.buttonImage->color();
        popup.buttonOff = palette::kPanelLight;
        popup.powerButton = button->AddComponent<HoldButton>();
    }
    auto* pad = root.AddComponent<PadHoldDriver>();
    pad->popup = &popup;
    pad->buttons.push_back(popup.powerButton);
}

void WifiManager::Awake() {
    MiniTaskPopup::Awake();
    if (HoldButton* button = powerButton.Get()) {
        button->onPress = [this] { Press(); };
        button->onRelease = [this] { Release(); };
    }
}

GameObject* WifiManager::NavigationStart() const {
    return powerButton ? &powerButton->gameObject() : nullptr;
}

void WifiManager::ResetTask() {
    // Every opening is a fresh reboot, so a router rebooted at one point can be rebooted at the next.
    secondMouseDown = 0;
    check = true;
    StopRoutine(blink_);
    ClearBars();
    if (powerImage) powerImage->SetColor(palette::kCream);
    if (buttonImage) buttonImage->SetColor(buttonOff);
    SetBarWidth(0.0f);
    if (Text* info = infoMissionText.Get()) {
        info->text = "HOLD THE BUTTON IN " + std::to_string(maxTimeHoldInButton) + "S";
        info->SetColor(palette::kCream);
    }
}

void WifiManager::OnDisable() {
    if (pointerTranslate) tween::Kill(*pointerTranslate);
}

void WifiManager::Press() {
    PlayerMoved(false);
    if (buttonImage) buttonImage->SetColor(buttonOn);
    // Linear growth keeps the bar in pace with Tick: over 3 seconds, 335 units come to about 112 a
    // second.
    if (RectTransform* bar = pointerTranslate.Get())
        tween::SizeDelta(*bar, {kBarWidth, bar->sizeDelta().y}, static_cast<float>(maxTimeHoldInButton))
            .SetEase(Ease::Linear);
    Shot("ClickMiniTaskBtn");
    // A running count is stopped first, so two Tick routines cannot add to the same counter. Once
    // Tick has cleared check, a press starts no count until ResetTask.
    StopRoutine(tick_);
    tick_ = check ? StartRoutine(Tick()) : RoutineHandle{};
}

Routine WifiManager::Tick() {
    while (true) {
        co_await WaitForegroundSeconds(1.0);
        // If the button is still held after success the loop comes round once more and ends here,
        // so the count stays at the maximum and Done is not called again.
        if (secondMouseDown >= maxTimeHoldInButton) {
            check = false;
            co_return;
        }
        ++secondMouseDown;
        const auto light = [](const Ref<Image>& bar) {
            if (bar) bar->SetColor(palette::kTikkelGreen);
            Shot("WifiProgress");
        };
        // These are integer thirds: with 3 seconds the bars light at 1, 2 and 3, with 4 at 1, 2
        // and 4. With a maximum of 2 the first mark is 0, which the count has already passed, so
        // that bar stays unlit.
        if (secondMouseDown == maxTimeHoldInButton / 3) light(vach1Image);
        if (secondMouseDown == 2 * maxTimeHoldInButton / 3) light(vach2Image);
        if (secondMouseDown == maxTimeHoldInButton) {
            light(vach3Image);
            Done();
        }
        if (!check) co_return;
    }
}

void WifiManager::Release() {
    // The tween has to end before SetBarWidth, or it would go on overwriting the width.
    if (pointerTranslate) tween::Kill(*pointerTranslate);
    if (secondMouseDown < maxTimeHoldInButton) {
        ClearBars();
        secondMouseDown = 0;
        if (infoMissionText) infoMissionText->text = "ERORR!!!!";
        SetBarWidth(0.0f);
    } else {
        SetBarWidth(kBarWidth);
    }
    StopRoutine(tick_);
    tick_ = {};
    if (buttonImage) buttonImage->SetColor(buttonOff);
}

void WifiManager::Done() {
    if (infoMissionText) infoMissionText->text = "已成功！";
    StopRoutine(blink_);
    // Blink has no end of its own; the handle is kept so that ResetTask can stop it.
    blink_ = StartRoutine(Blink());
    if (powerImage) powerImage->SetColor(palette::kTikkelGreen);
    Close();
}

// The two chains that hand the text back and forth, green then white, until the popup goes.
Routine WifiManager::Blink() {
    while (true) {
        co_await WaitForSecondsRealtime{kBlinkGreenSeconds};
        if (infoMissionText) infoMissionText->SetColor(palette::kTikkelGreen);
        co_await WaitForSecondsRealtime{kBlinkWhiteSeconds};
        if (infoMissionText) infoMissionText->SetColor(palette::kCream);
    }
}

void WifiManager::SetBarWidth(float width) {
    if (RectTransform* bar = pointerTranslate.Get()) bar->SetSizeDelta({width, bar->sizeDelta().y});
}

void WifiManager::ClearBars() {
    for (const Ref<Image>& bar : {vach1Image, vach2Image, vach3Image})
        if (bar) bar->SetColor(palette::kCream);
}

}  // namespace tikkel
