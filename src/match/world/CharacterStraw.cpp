/*
 * Dresses a straw decoy in a skin and a name, and takes it off the map once it is caught. InitData
 * undoes what Caughted changed on the shape, the name and the flag, so it has to run before a
 * decoy is used again. Caughted itself only shuts things off; the sag and the removal follow in a
 * routine.
 */
#include "match/world/CharacterStraw.h"

#include "data/GameData.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/text/WorldText.h"
#include "match/animation/CharSkinPath.h"

namespace tikkel {

void CharacterStraw::InitData(int idSkin, const std::string& name, bool botHasSkin) {
    caught_ = false;
    // A sag still waiting from an earlier catch would otherwise switch the newly dressed decoy
    // off.
    StopAllRoutines();
    if (txtName) {
        txtName->text = name;
        txtName->SetEnabled(true);
    }
    path = std::string(botHasSkin ? CharSkinPath::CharacterControlPath : CharSkinPath::CharacterAIPath) +
           std::to_string(idSkin);
    if (SkeletonAnimation* skeleton = ske_animation.Get(); skeleton && skeleton->valid()) {
        skeleton->skeleton()->SetToSetupPose();
        skeleton->MixSkins({path});
        skeleton->state()->SetAnimation(0, strawName, true);
    }
    if (myBox) myBox->SetEnabled(true);
}

void CharacterStraw::Caughted() {
    // A second catch while the sag is running must not start another routine.
    if (caught_) return;
    caught_ = true;
    if (myBox) myBox->SetEnabled(false);
    if (txtName) txtName->SetEnabled(false);
    StartRoutine(SagAndGo());
}

Routine CharacterStraw::SagAndGo() {
    co_await GameData::DelayOffColorWithPlushor();
    float sag = 0.0f;
    // Looked up after the wait, since the skeleton may be gone by then; without one the sag lasts
    // 0 s and the decoy still goes.
    if (SkeletonAnimation* skeleton = ske_animation.Get(); skeleton && skeleton->valid()) {
        skeleton->state()->SetAnimation(0, strawCaught, false);
        sag = skeleton->GetDuration(strawCaught);
    }
    co_await WaitForSeconds{sag};
    FallOff();
}

void CharacterStraw::FallOff() {
    gameObject().SetActive(false);
}

}  // namespace tikkel
