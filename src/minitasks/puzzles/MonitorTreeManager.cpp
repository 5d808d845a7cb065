/*
 * Runs a task of vertical sliders that must each be brought level with a mark. Draw gives sliders
 * and marks random heights, and Count then compares them, turning level ones green and locking
 * them. A moved slider leads through ValueChanged to a new count, and the popup closes when the
 * count reaches kSliders. The lists are parallel, so one index stands for a slider, its mark and
 * its lining. The hint hand runs on an endless tween that starts when the opening ends and is
 * stopped in OnDisable.
 */
#include "minitasks/puzzles/MonitorTreeManager.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/system/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/ui/Palette.h"
#include "minitasks/MiniTaskTemplate.h"
#include "minitasks/PadSliderDriver.h"

namespace tikkel {
namespace {

int Height() {
    // The + 1 makes kTop itself a possible height, as the range leaves out its upper bound.
    return Random::Range(0, MonitorTreeManager::kTop + 1);
}

}  // namespace

void MonitorTreeManager::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<MonitorTreeManager>(root, kLayout, MissionIngameName::MonitorTree);
    auto* pad = root.AddComponent<PadSliderDriver>();
    pad->popup = &popup;
    for (int i = 0; i < kSliders; ++i) {
        const std::string n = std::to_string(i);
        GameObject* track = UiFactory::FindChild(root, "Slide" + n);
        // A missing track is skipped before anything is added, which keeps the lists the same
        // length and in step.
        if (!track) continue;
        auto* slider = track->AddComponent<Slider>();
        slider->direction = Slider::Direction::BottomToTop;
        slider->minValue = 0.0f;
        slider->maxValue = static_cast<float>(kTop);
        slider->wholeNumbers = true;
        slider->handleRect = BoundWidget<RectTransform>(root, "Knob" + n);
        slider->fillRect = BoundWidget<RectTransform>(root, "Lining" + n);
        slider->targetGraphic = BoundWidget<Image>(root, "Knob" + n);
        popup.listSlide.push_back(slider);
        popup.listProgressNeededTransforms.push_back(BoundWidget<RectTransform>(root, "Mark" + n));
        popup.listProgressNeededImage.push_back(BoundWidget<Image>(root, "Mark" + n));
        popup.listLiningColorImage.push_back(BoundWidget<Image>(root, "Lining" + n));
        pad->sliders.push_back(slider);
    }
}

void MonitorTreeManager::Awake() {
    MiniTaskPopup::Awake();
    // The hint moves the hand, so its resting place is noted first.
    if (handTut) handRest_ = handTut->transform().localPosition();
    for (Ref<Slider>& slider : listSlide)
        if (slider) slider->onValueChanged.AddListener([this](float) { ValueChanged(); });
}

GameObject* MonitorTreeManager::NavigationStart() const {
    return !listSlide.empty() && listSlide[0] ? &listSlide[0]->gameObject() : nullptr;
}

// The y of the mark is read directly as a slider value, so both share the scale from 0 to kTop. A
// missing mark counts as height 0.
int MonitorTreeManager::MarkHeight(size_t i) const {
    RectTransform* mark =
        i < listProgressNeededTransforms.size() ? listProgressNeededTransforms[i].Get() : nullptr;
    return mark ? static_cast<int>(std::lround(mark->anchoredPosition().y)) : 0;
}

// A fresh reading at every opening, so a monitor set at one point is not already level at the next.
void MonitorTreeManager::ResetTask() {
    for (size_t i = 0; i < listSlide.size(); ++i) {
        // Undoes the lock and the green that Count gave to level sliders at the last opening; this
        // has to come before the new count below.
        if (listSlide[i]) listSlide[i]->interactable = true;
        if (listLiningColorImage[i]) listLiningColorImage[i]->SetColor(palette::kDiamondCyan);
        if (listProgressNeededImage[i]) listProgressNeededImage[i]->SetColor(palette::kLampWarm);
    }
    Draw();
    // Some sliders may be level from the start, and these are locked and green at once.
    Count();
}

// The sliders' values are drawn once, the marks' heights until not every slider is already level.
void MonitorTreeManager::Draw() {
    listValue.clear();
    for (size_t i = 0; i < listSlide.size(); ++i) {
        listValue.push_back(Height());
        if (RectTransform* mark = listProgressNeededTransforms[i].Get())
            mark->SetAnchoredPosition({mark->anchoredPosition().x, static_cast<float>(Height())});
        if (listSlide[i]) listSlide[i]->SetValue(static_cast<float>(listValue[i]), false);
    }
    // Without this a lucky draw would leave nothing to move, and the task closes from a slider's
    // change.
    while (AllLevel())
        for (Ref<RectTransform>& mark : listProgressNeededTransforms)
            if (mark) mark->SetAnchoredPosition({mark->anchoredPosition().x, static_cast<float>(Height())});
}

bool MonitorTreeManager::AllLevel() const {
    for (size_t i = 0; i < listSlide.size(); ++i)
        if (!listSlide[i] || std::abs(static_cast<int>(listSlide[i]->value()) - MarkHeight(i)) > kTolerance)
            return false;
    // No sliders means not level; a true here would keep the loop in Draw running forever.
    return !listSlide.empty();
}

void MonitorTreeManager::ValueChanged() {
    ShowTut(false);
    Count();
    if (progressNumber == kSliders) Close();
}

void MonitorTreeManager::Count() {
    // Counted afresh each time, so sliders that were level before are not added twice.
    progressNumber = 0;
    for (size_t i = 0; i < listSlide.size(); ++i) {
        Slider* slider = listSlide[i].Get();
        // The distance counts both ways: a slider at 40 with its mark at 43 is 3 off, and level if
        // kTolerance is at least 3.
        if (!slider || std::abs(static_cast<int>(slider->value()) - MarkHeight(i)) > kTolerance) continue;
        ++progressNumber;
        if (listLiningColorImage[i]) listLiningColorImage[i]->SetColor(palette::kTikkelGreen);
        if (listProgressNeededImage[i]) listProgressNeededImage[i]->SetColor(palette::kTikkelGreen);
        // Locked once level, so a later drag cannot spoil it.
        slider->interactable = false;
    }
}

void MonitorTreeManager::OnOpenEnded() {
    MiniTaskPopup::OnOpenEnded();
    // Comes after the base call, since the hint plays only if the hand is active by then.
    PlayHint();
}

// "MonitorTreeTut": the hand slides the first slider up towards its mark and back, over and over.
void MonitorTreeManager::PlayHint() {
    if (!handTut || !handTut->activeSelf()) return;
    Transform& hand = handTut->transform();
    // An earlier hint may have been stopped halfway, and the move would then start from the wrong
    // height.
    hand.SetLocalPosition(handRest_);
    // One leg takes kHintSeconds, so up and back takes twice that; -1 repeats it without end.
    tween::LocalMoveY(hand, handRest_.y + 160.0f, kHintSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

void MonitorTreeManager::OnDisable() {
    // The endless loop does not finish by itself, so it is stopped here.
    if (handTut) tween::Kill(handTut->transform());
}

}  // namespace tikkel
