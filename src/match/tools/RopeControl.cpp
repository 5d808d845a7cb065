#include "match/tools/RopeControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/rope/Rope.h"
#include "framework/audio/CharacterAudioController.h"
#include "match/actors/CharacterManager.h"
#include "match/world/KeyLevel.h"

namespace tikkel {
namespace {

// Fast enough to cover `distance` in `seconds`, and never standing still.
float SpeedFor(float distance, float seconds) {
    return std::max(distance, 0.5f) / seconds;
}

}  // namespace

void RopeControl::Awake() {
    if (!ropWrap) ropWrap = GetComponent<Rope>();
    if (ropWrap) pushOutIncrement = ropWrap->line().width / 100.0f;
}

void RopeControl::ShootTheRope(Vector2 target) {
    if (isRopeShot || !ropWrap || !isActiveAndEnabled()) return;
    Rope& rope = *ropWrap;
    rope.landMask = layerShoot;
    rope.landRadius = kLandRadius;
    // The rope goes where it was aimed and only then looks for what lies there; only a taken key
    // comes back with it (LateUpdate).
    rope.catchInFlight = false;
    rope.pullLanded = false;
    rope.onLanded = [this](const RopeLanding& landing) { OnLanded(landing); };
    rope.onRetracted = [this](GameObject*) { OnRetracted(); };
    rope.shootSpeed = SpeedFor(Vector2::Distance(transform().position(), target), kShootTime);
    if (!rope.ShootTo(target)) return;
    isRopeShot = true;
}

// Of the shapes where the rope came to rest, the one it can act on (a key lying on a mission point's
// area is still taken).
GameObject* RopeControl::Actionable(const RopeLanding& landing) const {
    if (!landing.collider) return nullptr;
    for (Collider2D* shape :
         Physics2D::OverlapCircleAll(landing.point, kLandRadius, layerShoot, QueryTriggers::Include))
        for (const char* tag : {KeyLevel::kFreeTag, "Machine", "ItemActivated"})
            if (shape->gameObject().CompareTag(tag)) return &shape->gameObject();
    return &landing.collider->gameObject();
}

void RopeControl::OnLanded(const RopeLanding& landing) {
    CharacterManager* owner = player.Get();
    GameObject* caught = Actionable(landing);
    if (caught && owner && !owner->IsDead() && !owner->IsWin() && !owner->IsLose()) {
        if (caught->CompareTag(KeyLevel::kFreeTag)) {
            // Hands already full (a key walked into while the rope flew): the key stays where it lies.
            KeyLevel* key = caught->GetComponent<KeyLevel>();
            if (key && owner->currentBox < owner->totalBox) {
                if (owner->IsPlayer() && owner->audioControl)
                    owner->audioControl->ShotAudioClip("CollectItem");
                owner->SetPickItem(*key);
                owner->RebuildFreeKeys();
                pulling_ = caught;  // it rides back on the rope's end
            }
        } else {
            CharacterManager::HitTarget(*caught);
        }
    }
    const float length = ropWrap->Length();
    ropWrap->retractSpeed = SpeedFor(length, kRetractTime);
    ropWrap->Retract();
}

void RopeControl::LateUpdate() {
    if (GameObject* key = pulling_.Get(); key && ropWrap && ropWrap->isOut())
        key->transform().SetPosition(ropWrap->tip());
}

void RopeControl::OnRetracted() {
    HandOver();
    FreeArm();
}

// A rope cut short (the hand hidden: caught, in a cabinet) frees its arm all the same, and a key it
// was pulling is in the hand at once.
void RopeControl::OnDisable() {
    HandOver();
    FreeArm();
}

void RopeControl::HandOver() {
    GameObject* key = pulling_.Get();
    pulling_.Reset();
    CharacterManager* owner = player.Get();
    if (!key || !owner || !owner->keyDrop || &owner->keyDrop->gameObject() != key) return;
    key->SetActive(false);
    // A caught owner drops the key back onto the map instead of carrying it.
    if (!owner->IsDead()) owner->CheckHandDragDone();
}

void RopeControl::FreeArm() {
    isRopeShot = false;
    if (player) player->isAttack = false;
}

}  // namespace tikkel
