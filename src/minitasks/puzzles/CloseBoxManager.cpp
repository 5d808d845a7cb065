/*
 * Runs a two-step puzzle: shut the lids of a box, then drop a roll of tape on the seam. canCheck
 * separates the steps; CloseLids sets it, and TapeReleased ignores the tape until then. The lids
 * can be shut by clicking one or by the pad's confirm, and both ways go through CloseLids.
 * ResetTask brings back the open box and the roll, which is hidden when the tape sticks.
 */
#include "minitasks/puzzles/CloseBoxManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetBinding.h"
#include "minitasks/MiniTaskTemplate.h"
#include "minitasks/PadDragDriver.h"

namespace tikkel {
namespace {

constexpr int kLids = 2;

}  // namespace

void CloseBoxManager::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<CloseBoxManager>(root, kLayout, MissionIngameName::CloseBox);
    // Each lid exists twice in the layout, as an open button and a closed object, for example
    // LidOpen0 and LidClosed0; ShowLids swaps between them.
    for (int i = 0; i < kLids; ++i) {
        popup.listLidOpen.push_back(BoundWidget<Button>(root, "LidOpen" + std::to_string(i)));
        popup.listLidClose.push_back(BoundObject(root, "LidClosed" + std::to_string(i)));
    }
    popup.zoneTapeLine = BoundObject(root, "zoneTapeLine");
    popup.tapeLine = BoundObject(root, "tapeLine");
    popup.targetPos = BoundWidget<RectTransform>(root, "targetPos");
    if (GameObject* roll = UiFactory::FindChild(root, "Tape"))
        popup.tape = roll->AddComponent<TapeController>();
    auto* pad = root.AddComponent<PadDragDriver>();
    pad->popup = &popup;
    pad->pieces.push_back(popup.tape.Get());
    Ref<CloseBoxManager> self = &popup;
    // Returns true when the confirm was used up by shutting the lids, and false once they are
    // shut, leaving the press to the pad driver.
    pad->firstConfirm = [self] {
        if (!self || self->canCheck) return false;
        self->CloseLids();
        return true;
    };
}

void CloseBoxManager::Awake() {
    MiniTaskPopup::Awake();
    instance_ = this;
    for (Ref<Button>& lid : listLidOpen)
        if (lid) lid->onClick.AddListener([this] { CloseLids(); });
    if (TapeController* roll = tape.Get()) {
        // ResetTask sends the roll back here, so the position is taken before the first drag.
        roll->restPosition = roll->position();
        roll->onRelease = [this] { TapeReleased(); };
    }
}

void CloseBoxManager::OnDestroy() {
    // Only the popup that owns the pointer clears it, so a newer instance stays registered.
    if (instance_ == this) instance_ = nullptr;
    MiniTaskPopup::OnDestroy();
}

void CloseBoxManager::ResetTask() {
    canCheck = false;
    ShowLids(true);
    if (zoneTapeLine) zoneTapeLine->SetActive(false);
    if (tapeLine) tapeLine->SetActive(false);
    if (TapeController* roll = tape.Get()) {
        // The drag is ended before the roll is moved, so that it does not carry over into the new
        // opening.
        roll->ResetDrag();
        roll->SetPosition(roll->restPosition);
        roll->gameObject().SetActive(true);
    }
}

void CloseBoxManager::OnOpenEnded() {
    ShowTut(true);
    HintHand* hand = hintHand();
    const Button* lid = listLidOpen.empty() ? nullptr : listLidOpen.front().Get();
    const TapeController* roll = tape.Get();
    // The tutorial is already showing by now; if a piece is missing, only the hand's animation is
    // left out.
    if (!hand || !lid || !roll || !targetPos || !roll->transform().parent() ||
        !targetPos->transform().parent())
        return;
    const Vector2 lidAt = hand->PointFrom(lid->transform(), {});
    // The first pair has equal ends and so is a tap on the lid; the second is a drag from the roll
    // to the seam. Each point is converted from its own parent's space into the hand's.
    PlayHandAnimation(
        "CloseBoxTut",
        {{lidAt, lidAt},
         {hand->PointFrom(*roll->transform().parent(), roll->position()),
          hand->PointFrom(*targetPos->transform().parent(), targetPos->transform().localPosition())}});
}

void CloseBoxManager::ShowLids(bool open) {
    for (Ref<Button>& lid : listLidOpen)
        if (lid) lid->gameObject().SetActive(open);
    for (Ref<GameObject>& lid : listLidClose)
        if (lid) lid->SetActive(!open);
}

// Safe to repeat: a second call sets the same states again.
void CloseBoxManager::CloseLids() {
    ShowTut(false);
    ShowLids(false);
    if (zoneTapeLine) zoneTapeLine->SetActive(true);
    canCheck = true;
}

void CloseBoxManager::TapeReleased() {
    if (!canCheck || !targetPos) return;
    TapeController& roll = *tape;
    // Both positions are local, so the roll and targetPos need parents that share the same origin
    // and scale. An offset of 100 by 140 is about 172 units and sticks; exactly 175 does not, and
    // the roll stays where it was dropped for another try.
    if (Vector2::Distance(roll.position(), targetPos->transform().localPosition()) >= kReach) return;
    if (tapeLine) tapeLine->SetActive(true);
    Close();
    roll.gameObject().SetActive(false);
}

}  // namespace tikkel
