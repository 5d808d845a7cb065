/*
 * Handles an item that is picked up by touch or flies to a target, and pays for it at most once
 * per activation. Both ways end in Collect, which raises the item, switches it off and calls
 * CollectPrivate if the pick-up counts. Derived items set their value in SetupStart and put their
 * reward in CollectPrivate. OnEnable restores what Collect changed, so an item can be used again.
 */
#include "match/world/ItemIngameCollectBase.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/haptics/VibrationManager.h"
#include "framework/pooling/PoolingManager.h"
#include "match/GameController.h"
#include "match/actors/CharacterManager.h"

namespace tikkel {

void ItemIngameCollectBase::Awake() {
    // Read before SetupStart, because the derived items call SetOrder there and it adds to this
    // base.
    if (spriteRender) baseOrder_ = spriteRender->sortingOrder;
    SetupStart();
}

void ItemIngameCollectBase::SetValue(int value) {
    itemValue_ = value;
    // Appended, not added to a literal: g++ 12 warns falsely (-Wrestrict) on "+" + std::string.
    if (valueText) valueText->text = std::string("+").append(std::to_string(value));
}

// Orders count up from the template's own, which keeps the item over the floor it lies on.
void ItemIngameCollectBase::SetOrder(int order) {
    if (spriteRender) spriteRender->sortingOrder = baseOrder_ + order;
}

void ItemIngameCollectBase::OnEnable() {
    collected_ = false;
    SetOrder(0);  // a reused coin lies flat again
    if (shadowFakeObj) shadowFakeObj->SetActive(true);
    if (valueText) valueText->gameObject().SetActive(false);
    if (myCollider) myCollider->SetEnabled(true);
}

void ItemIngameCollectBase::OnDisable() {
    // Forgets the target, so an item used again does not fly off after the old one.
    SetFollow(false, nullptr);
}

void ItemIngameCollectBase::SetFollow(bool isFollow, GameObject* trans) {
    isFollowing = isFollow;
    transFollow = trans;
    if (isFollow && shadowFakeObj) shadowFakeObj->SetActive(false);
}

void ItemIngameCollectBase::Update() {
    if (!isFollowing || !transFollow || collected_) return;
    const Vector2 here = transform().position();
    const Vector2 there = transFollow->transform().position();
    // The step is a share of the distance left, so the item slows as it nears. A followSpeed of 10
    // and a frame of 0.02 s cover 0.2 of it; the clamp to 1 makes a long frame land on the target
    // instead of beyond it.
    const float step = std::clamp(followSpeed * Time::deltaTime(), 0.0f, 1.0f);
    transform().SetPosition(here + (there - here) * step);
    // Measured after the move, so the item is collected in the same frame it arrives. This way
    // always pays and shows no value text.
    if (Vector2::Distance(transform().position(), there) < kCollectDistance) Collect(true);
}

void ItemIngameCollectBase::OnTriggerEnter2D(Collider2D& other) {
    if (collected_ || !GameController::Exists()) return;
    GameObject& toucher = other.gameObject();
    auto* character = toucher.GetComponent<CharacterManager>();
    // Both the tag and the component are required, so other shapes that touch the item leave it
    // lying.
    if (!toucher.CompareTag("Player") || !character) return;
    // One step above the resting order while it rises; OnEnable puts it back.
    SetOrder(1);
    // Only the player's own pick-up pays; a bot's just clears the coin away.
    const bool counted = character->IsPlayer();
    if (counted) {
        if (AudioManager::Exists()) AudioManager::Instance().Shot("CollectCoin");
        if (PoolingManager::Exists())
            if ((coinVFX = PoolingManager::Instance().GetObject(NamePrefabPool::VfxCollectCoin,
                                                                transform().position())))
                PoolingManager::Instance().DisableObject(coinVFX.Get(), kVfxTime);
    }
    ActiveDisplayValueText();
    Collect(counted);
}

void ItemIngameCollectBase::ActiveDisplayValueText() {
    if (valueText) valueText->gameObject().SetActive(true);
}

void ItemIngameCollectBase::Collect(bool isRecive) {
    if (collected_) return;
    // Set before anything else, so a touch and an arrival close together cannot pay twice.
    collected_ = true;
    isFollowing = false;
    if (shadowFakeObj) shadowFakeObj->SetActive(false);
    if (myCollider) myCollider->SetEnabled(false);
    // Ends any tween still moving the item, which would pull against the rise.
    tween::Kill(transform());
    tween::Move(transform(), transform().position() + Vector2{0.0f, kRise}, kRiseTime)
        .SetEase(Ease::InOutQuad)
        .OnComplete([self = Ref<ItemIngameCollectBase>(this)] {
            // The item may be destroyed while it rises, so the callback checks its reference
            // first.
            if (!self) return;
            if (self->valueText) self->valueText->gameObject().SetActive(false);
            self->gameObject().SetActive(false);
        });
    if (VibrationManager::Exists()) VibrationManager::Instance().Vibrate(HapticType::MediumImpact);
    // Paid at once and not when the rise ends, so the reward does not depend on the tween
    // finishing.
    if (isRecive) CollectPrivate();
}

}  // namespace tikkel
