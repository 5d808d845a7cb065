/*
 * Adds leaves to the shared lever task: a reset drops one leaf onto each spawn point, and the
 * finished throw tosses them out below. Leaf objects are kept in spare_ and reused, while
 * listLeaves holds those in play now. ReleaseLeaves empties that second list without destroying
 * anything, so it can run both before a refill and when the popup is put back.
 */
#include "minitasks/puzzles/EmptyGarbageTaskPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/system/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "minitasks/MiniTaskTemplate.h"

namespace tikkel {
namespace {

constexpr Vector2 kLeafSize{72.0f, 72.0f};

// A whole number in [lo, hi], and a whole number of tenths of a second in [lo, hi].
float Whole(int lo, int hi) {
    // Random::Range leaves out its upper bound for whole numbers, hence the + 1.
    return static_cast<float>(Random::Range(lo, hi + 1));
}
float Tenths(int lo, int hi) {
    return Whole(lo, hi) / 10.0f;
}

}  // namespace

void LeavesEmptyGarbageTask::Awake() {
    if (listLeavesSprite.empty()) return;
    if (auto* image = gameObject().GetComponent<Image>())
        image->sprite = listLeavesSprite[Random::Range(0, static_cast<int>(listLeavesSprite.size()))];
}

void EmptyGarbageTaskPopup::BuildTemplate(GameObject& root) {
    auto& popup = BuildMiniTask<EmptyGarbageTaskPopup>(root, kLayout, MissionIngameName::EmptyGarbage);
    BindLever(root, popup, "switchGarbage");
    if (GameObject* spawns = UiFactory::FindChild(root, "leavesPosPar")) popup.leavesPosPar = spawns;
}

// Grows the pool just far enough to reach `index`, so a later opening with the same number of
// spawn points makes no new leaves.
GameObject& EmptyGarbageTaskPopup::LeafFor(size_t index) {
    while (spare_.size() <= index) {
        Image& image = UiFactory::CreatePanel("Leaf", gameObject(), kLeafSize, Color::White());
        image.raycastTarget = false;
        image.gameObject().AddComponent<LeavesEmptyGarbageTask>();
        spare_.push_back(&image.gameObject());
    }
    return *spare_[index];
}

void EmptyGarbageTaskPopup::ResetTask() {
    LeverTaskPopup::ResetTask();
    // Stops the tweens of the last opening before the same leaves are handed out again.
    ReleaseLeaves();
    listLeavesPos.clear();
    if (leavesPosPar)
        for (GameObject* spawn : leavesPosPar->transform().children()) listLeavesPos.push_back(spawn);
    for (size_t i = 0; i < listLeavesPos.size(); ++i) {
        GameObject& leaf = LeafFor(i);
        Transform& t = leaf.transform();
        // Leaves hang under the spawn points, not beside them, so the next reset does not take a
        // leaf for a spawn point.
        t.SetParent(&listLeavesPos[i]->transform(), false);
        leaf.SetActive(true);
        t.SetLocalPosition({Whole(-30, 29), 600.0f});
        t.SetLocalRotation(Whole(0, 359));
        t.SetLocalScale({1.0f, 1.0f});
        // Tenths(10, 19) gives a fall of 1.0 to 1.9 seconds, so the leaves do not land together.
        const float fall = Tenths(10, 19);
        tween::LocalMove(t, {0.0f, 0.0f}, fall).SetEase(Ease::OutCubic);
        tween::LocalRotate(t, Whole(-30, 29), fall);
        listLeaves.push_back(&leaf);
    }
}

void EmptyGarbageTaskPopup::OnSwitchThrown() {
    for (Ref<GameObject>& leaf : listLeaves) {
        if (!leaf) continue;
        Transform& t = leaf->transform();
        // A quick pull can come while a leaf is still falling, and the fall would fight the jump.
        tween::Kill(t);
        const float jump = Tenths(10, 16);
        // Held by value: listLeaves may be cleared before the jump ends, and the leaf itself may
        // be gone.
        Ref<GameObject> self = leaf;
        tween::LocalJump(t, t.localPosition() - Vector2{0.0f, 800.0f}, 500.0f, 1, jump).OnComplete([self] {
            if (self) self->SetActive(false);
        });
        tween::LocalRotate(t, t.localRotation() + Whole(-90, 89), jump);
    }
}

void EmptyGarbageTaskPopup::ReleaseLeaves() {
    for (Ref<GameObject>& leaf : listLeaves) {
        if (!leaf) continue;
        tween::Kill(leaf->transform());
        leaf->SetActive(false);
    }
    listLeaves.clear();
}

void EmptyGarbageTaskPopup::PutBack() {
    LeverTaskPopup::PutBack();
    ReleaseLeaves();
}

}  // namespace tikkel
