/*
 * Has the player drag three boxes onto their marks and closes the popup when all are placed.
 * BuildTemplate ties each box to a mark through boxIndex, Awake places the marks and hooks the
 * drags, and Released measures each drop against TargetFor and counts the hits in donePutBox.
 * ResetTask undoes the locks, the colours and the count for the next opening.
 */
#include "minitasks/puzzles/PutBoxManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/system/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/ui/Palette.h"
#include "minitasks/MiniTaskTemplate.h"
#include "minitasks/PadDragDriver.h"

namespace tikkel {
namespace {

constexpr int kBoxes = 3;
constexpr float kShelfHeights[kBoxes] = {309.0f, -20.0f, -346.0f};

}  // namespace

void PutBoxManager::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<PutBoxManager>(root, kLayout, MissionIngameName::PutBox);
    for (int i = 0; i < kBoxes; ++i) {
        popup.listProgress.push_back(BoundWidget<Image>(root, "Mark" + std::to_string(i)));
        if (GameObject* box = UiFactory::FindChild(root, "Box" + std::to_string(i))) {
            auto* handle = box->AddComponent<BoxItemTaskController>();
            // A box that is not found is skipped, so a box's place in listBox can differ from its
            // number; boxIndex is what matches it to its mark.
            handle->boxIndex = i;
            popup.listBox.push_back(handle);
        }
    }
    auto* pad = root.AddComponent<PadDragDriver>();
    pad->popup = &popup;
    for (Ref<BoxItemTaskController>& box : popup.listBox) pad->pieces.push_back(box.Get());
}

// Lifts the mark's local position by kRaise: a mark at (100, 309) gives (100, 393). A missing mark
// gives the zero vector, and an index outside listProgress throws from at().
Vector2 PutBoxManager::TargetFor(int boxIndex) const {
    const Image* mark = listProgress.at(boxIndex).Get();
    return mark ? mark->transform().localPosition() + Vector2{0.0f, kRaise} : Vector2{};
}

void PutBoxManager::Awake() {
    MiniTaskPopup::Awake();
    instance_ = this;
    // The marks stand at a different place along each shelf for every popup object.
    for (int i = 0; i < static_cast<int>(listProgress.size()) && i < kBoxes; ++i)
        if (Image* mark = listProgress[i].Get())
            mark->rectTransform().SetAnchoredPosition(
                {static_cast<float>(Random::Range(-510, 210)), kShelfHeights[i]});
    for (Ref<BoxItemTaskController>& box : listBox) {
        // Taken once, before any drag, because ResetTask returns the box to this place.
        box->restPosition = box->position();
        box->onBegin = [this] { PlayerMoved(false); };
        BoxItemTaskController* self = box.Get();
        box->onRelease = [this, self] { Released(*self); };
    }
}

void PutBoxManager::OnDestroy() {
    // Cleared only by its current holder, so destroying an older popup does not unregister a newer
    // one.
    if (instance_ == this) instance_ = nullptr;
    MiniTaskPopup::OnDestroy();
}

void PutBoxManager::ResetTask() {
    donePutBox = 0;
    for (Ref<Image>& mark : listProgress)
        if (mark) mark->SetColor(palette::kCream);
    for (Ref<BoxItemTaskController>& box : listBox) {
        // A settling move still under way would carry the box off again after SetPosition, so it
        // is killed first.
        tween::Kill(box->transform());
        box->ResetDrag();
        box->canCheck = true;
        box->SetPosition(box->restPosition);
    }
}

void PutBoxManager::OnOpenEnded() {
    ShowTut(true);
    HintHand* hand = hintHand();
    const BoxItemTaskController* box = listBox.empty() ? nullptr : listBox.front().Get();
    const Transform* space = box ? box->transform().parent() : nullptr;
    if (!hand || !space) return;
    PlayHandAnimation("PutBoxTut", {{hand->PointFrom(*space, box->position()),
                                     hand->PointFrom(*space, TargetFor(box->boxIndex))}});
}

void PutBoxManager::Released(BoxItemTaskController& box) {
    const Vector2 target = TargetFor(box.boxIndex);
    // A drop 100 across and 90 down from the target is about 134.5 away and settles; 100 by 100 is
    // about 141.4 and stays put.
    if (Vector2::Distance(box.position(), target) >= kReach) return;
    box.canCheck = false;
    if (Image* mark = listProgress.at(box.boxIndex).Get()) mark->SetColor(palette::kTikkelGreen);
    ++donePutBox;
    // The count has already risen at release, but it is read when the move ends, so the last box
    // is seen to settle before the popup closes.
    tween::LocalMove(box.transform(), target, kSettleSeconds).SetEase(Ease::Linear).OnComplete([this] {
        if (donePutBox == kBoxes) Close();
    });
}

}  // namespace tikkel
