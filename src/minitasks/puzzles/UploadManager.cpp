/*
 * Runs an upload started by one press and finished by a countdown. Press sets three things going
 * side by side: the bar's fill, the Tick routine and a looping arrow. Only Tick ends the task, by
 * calling Close; the fill and the arrow are for show. ResetTask puts the screen back for the next
 * opening.
 */
#include "minitasks/puzzles/UploadManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/audio/AudioManager.h"
#include "minitasks/ForegroundClock.h"
#include "minitasks/MiniTaskTemplate.h"

namespace tikkel {
namespace {

std::string Seconds(int seconds) {
    return std::to_string(seconds) + "s";
}

}  // namespace

void UploadManager::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<UploadManager>(root, kLayout, MissionIngameName::UploadFile);
    popup.pointerTranslate = BoundWidget<Image>(root, "pointerTranslate");
    popup.uploadGameObject = BoundObject(root, "uploadGameObject");
    popup.progressGameObject = BoundObject(root, "progressGameObject");
    popup.timeText = BoundWidget<Text>(root, "timeText");
    popup.timeGameObject = BoundObject(root, "timeGameObject");
    popup.infoProgressText = BoundWidget<Text>(root, "infoProgressText");
    popup.anim = BoundWidget<RectTransform>(root, "anim");
    popup.uploadBtn = BoundWidget<Button>(root, "uploadBtn");
}

void UploadManager::Awake() {
    MiniTaskPopup::Awake();
    // Recorded before the arrow first moves, because both the flight and StopArrow work from this
    // position.
    if (anim) arrowRest_ = anim->transform().localPosition();
    if (Button* button = uploadBtn.Get()) button->onClick.AddListener([this] { Press(); });
}

GameObject* UploadManager::NavigationStart() const {
    return uploadBtn ? &uploadBtn->gameObject() : nullptr;
}

void UploadManager::ResetTask() {
    timeProgressEstimate = timeMaxEstimate;
    if (pointerTranslate) pointerTranslate->SetFillAmount(0.0f);
    if (uploadGameObject) uploadGameObject->SetActive(true);
    // The rest of the upload screen goes back too, so the next point's upload starts clean.
    if (progressGameObject) progressGameObject->SetActive(false);
    if (timeGameObject) timeGameObject->SetActive(true);
    if (timeText) timeText->text = Seconds(timeMaxEstimate);
    if (infoProgressText) infoProgressText->text = "Uploading...";
    StopArrow();
}

// A popup taken off mid-upload must not finish the task while it is away.
void UploadManager::OnDisable() {
    if (pointerTranslate) tween::Kill(*pointerTranslate);
    // The arrow's loop has no end of its own, so it has to be stopped here.
    StopArrow();
}

void UploadManager::Press() {
    // The visible upload object is the sign that no press has been taken yet. Press hides it and
    // ResetTask shows it again, so further presses in between do nothing.
    if (!uploadGameObject || !uploadGameObject->activeSelf()) return;
    const bool sound = AudioManager::Exists();
    if (sound) AudioManager::Instance().Shot("ClickMiniTaskBtn");
    PlayerMoved(false);
    uploadGameObject->SetActive(false);
    if (progressGameObject) progressGameObject->SetActive(true);
    // The fill lasts as many seconds as Tick makes one-second waits, so the bar and the countdown
    // run out at about the same time.
    if (pointerTranslate)
        tween::Fill(*pointerTranslate, 1.0f, static_cast<float>(timeMaxEstimate)).SetEase(Ease::Linear);
    // Two countdowns running together would both lower timeProgressEstimate and finish early.
    StopRoutine(tick_);
    tick_ = StartRoutine(Tick());
    if (sound) AudioManager::Instance().Shot("Upload");
    if (RectTransform* arrow = anim.Get()) {
        arrow->gameObject().SetActive(true);
        // The goal is measured from the resting height, not the current one, so repeated flights
        // do not creep upwards. A count of -1 loops without end, each flight starting again from
        // the bottom.
        tween::LocalMoveY(arrow->transform(), arrowRest_.y + kArrowRise, kArrowSeconds)
            .SetEase(Ease::OutQuad)
            .SetLoops(-1, LoopType::Restart);
    }
}

// With timeMaxEstimate at 5 the text goes from 5s to 4s, 3s, 2s and 1s over four waits; the fifth
// wait finds 1 left and finishes. The text therefore never reads 0s.
Routine UploadManager::Tick() {
    while (true) {
        co_await WaitForegroundSeconds(1.0);
        if (timeProgressEstimate > 1) {
            --timeProgressEstimate;
            if (timeText) timeText->text = Seconds(timeProgressEstimate);
            continue;
        }
        // Ends the fill before the completed state is shown, in case the tween has not quite run
        // out.
        if (pointerTranslate) tween::Kill(*pointerTranslate);
        timeProgressEstimate = timeMaxEstimate;
        if (infoProgressText) infoProgressText->text = "Complete";
        if (timeGameObject) timeGameObject->SetActive(false);
        Close();
        co_return;
    }
}

void UploadManager::StopArrow() {
    if (RectTransform* arrow = anim.Get()) {
        // Killed before the position is restored, or the tween would move the arrow away from its
        // rest again.
        tween::Kill(arrow->transform());
        arrow->transform().SetLocalPosition(arrowRest_);
        arrow->gameObject().SetActive(false);
    }
}

}  // namespace tikkel
