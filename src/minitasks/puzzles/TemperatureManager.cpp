/*
 * Steps a shown temperature by single degrees until it equals a random target. ResetTask draws the
 * target and a start away from it; a tap then goes through Click and a hold through StartRepeat
 * and Repeat. Both change the value through Step and call Close on a match.
 */
#include "minitasks/puzzles/TemperatureManager.h"

#include <ctime>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "engine/system/WallClock.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/audio/AudioManager.h"
#include "minitasks/ForegroundClock.h"
#include "minitasks/MiniTaskTemplate.h"
#include "minitasks/PadHoldDriver.h"

namespace tikkel {
namespace {

// A whole number in [low, high], both ends included.
int Whole(int low, int high) {
    // Random::Range leaves out its upper bound, so Whole(5, 35) asks for Range(5, 36).
    return Random::Range(low, high + 1);
}

std::string ShortTime() {
    const std::tm now = WallClock::Calendar();
    // Five characters and the terminator take six of the eight bytes.
    char text[8];
    std::strftime(text, sizeof text, "%H:%M", &now);
    return text;
}

}  // namespace

void TemperatureManager::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<TemperatureManager>(root, kLayout, MissionIngameName::ChangeTemperature);
    popup.temperatureText = BoundWidget<Text>(root, "temperatureText");
    popup.progressTemperatureText = BoundWidget<Text>(root, "progressTemperatureText");
    popup.temperatureRatingText = BoundWidget<Text>(root, "temperatureRatingText");
    popup.timeText = BoundWidget<Text>(root, "timeText");
    if (GameObject* up = UiFactory::FindChild(root, "upButton"))
        popup.upButton = up->AddComponent<HoldButton>();
    if (GameObject* down = UiFactory::FindChild(root, "downButton"))
        popup.downButton = down->AddComponent<HoldButton>();
    auto* pad = root.AddComponent<PadHoldDriver>();
    pad->popup = &popup;
    pad->buttons = {popup.upButton, popup.downButton};
}

// Works out one band of starts below the target and one above, then picks between them. In the
// range 5 to 35, target 20 gives 5 to 14 or 25 to 30. Target 8 gives 5 to 2 below, which is empty,
// so the start comes from 13 to 23.
int TemperatureManager::DrawStart(int target, int minTemperature, int maxTemperature) {
    const int belowLow = target - 20 < minTemperature ? minTemperature : target - 15;
    const int belowHigh = target - 6;
    const int aboveLow = target + 5;
    const int aboveHigh = maxTemperature + 1 < target + 20 ? maxTemperature - 5 : target + 15;
    const bool belowFits = belowLow <= belowHigh;
    const bool aboveFits = aboveLow <= aboveHigh;
    // Near either end of the range only one side has room; with no room on either, a step away will do.
    bool below = Random::Range(0, 2) == 0;
    // A side without room passes the choice to the other only if that one has room. When neither
    // has, the coin's side stands: in a range of 18 to 22 with target 20 the start is 19 or 21.
    if (below && !belowFits) below = !aboveFits;
    if (!below && !aboveFits) below = belowFits;
    if (below) return belowFits ? Whole(belowLow, belowHigh) : target - 1;
    return aboveFits ? Whole(aboveLow, aboveHigh) : target + 1;
}

void TemperatureManager::Awake() {
    MiniTaskPopup::Awake();
    for (auto [button, step] : {std::pair{upButton.Get(), 1}, std::pair{downButton.Get(), -1}}) {
        if (!button) continue;
        button->onClick.AddListener([this, step] { Click(step); });
        button->onPress = [this, step] { StartRepeat(step); };
        button->onRelease = [this] { StopRepeat(); };
    }
}

GameObject* TemperatureManager::NavigationStart() const {
    // Selection begins on the button that leads towards the target: up when 12 is shown and 20 is
    // wanted.
    const bool up = progressTemperatureRandom < temperatureRandom;
    const Ref<HoldButton>& button = up ? upButton : downButton;
    return button ? &button->gameObject() : nullptr;
}

void TemperatureManager::ResetTask() {
    // A new target at every opening: a thermostat set at one point is not already right at the next.
    temperatureRandom = Whole(minTemperature, maxTemperature);
    progressTemperatureRandom = DrawStart(temperatureRandom, minTemperature, maxTemperature);
    // Repeat clears its flag when it reaches the target; without this a held button would not
    // repeat at the next opening.
    check1 = check2 = true;
    StopRepeat();
    if (temperatureText) temperatureText->text = std::to_string(temperatureRandom);
    ShowCurrent();
    if (timeText) timeText->text = "TIME  " + ShortTime();
    // Rates the target, not the shown value: 9 is cold, 10 to 24 cool, 25 and up hot.
    if (temperatureRatingText)
        temperatureRatingText->text = temperatureRandom < 10   ? "MODE COLD"
                                      : temperatureRandom < 25 ? "MODE COOL"
                                                               : "MODE HOT";
}

void TemperatureManager::Click(int step) {
    PlayerMoved(true);
    // A click arriving when the two already match must not step past the target; it goes straight
    // to Close.
    if (progressTemperatureRandom != temperatureRandom) Step(step);
    if (progressTemperatureRandom == temperatureRandom) Close();
}

bool TemperatureManager::Step(int step) {
    progressTemperatureRandom += step;
    ShowCurrent();
    if (AudioManager::Exists()) AudioManager::Instance().Shot("ClickMiniTaskBtn");
    return progressTemperatureRandom == temperatureRandom;
}

void TemperatureManager::StartRepeat(int step) {
    // repeat_ holds one routine, so the earlier one is stopped before its handle is overwritten;
    // otherwise two repeats could step at once.
    StopRepeat();
    repeat_ = StartRoutine(Repeat(step));
}

void TemperatureManager::StopRepeat() {
    StopRoutine(repeat_);
    repeat_ = {};
}

Routine TemperatureManager::Repeat(int step) {
    // A reference, so clearing it below changes the member itself and ends the loop.
    bool& going = step < 0 ? check1 : check2;
    while (going) {
        // The wait comes before the step, so a press shorter than 0.2 seconds adds nothing beyond
        // its click.
        co_await WaitForegroundSeconds(kRepeatSeconds);
        // The match is tested first because a click may have reached the target during the wait.
        // From 18 with target 20, the up button shows 19 after 0.2 seconds, then 20 after 0.4 and
        // closes.
        if (progressTemperatureRandom != temperatureRandom && !Step(step)) continue;
        going = false;
        Close();
    }
}

void TemperatureManager::ShowCurrent() {
    if (progressTemperatureText) progressTemperatureText->text = std::to_string(progressTemperatureRandom);
}

}  // namespace tikkel
