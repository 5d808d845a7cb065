/*
 * Shows a skin on an animated rig inside a UI layout, alternating between dancing and idling.
 * Attach adds the components to a named child, Show loads the rig and dresses it, and Play starts
 * one phase, whose completion callback starts the other.
 */
#include "meta/skins/SkinPreview.h"

#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UiFactory.h"
#include "framework/audio/AudioManager.h"

namespace tikkel {

// Gives an empty Ref when the layout has no child of that name, so callers must test it.
Ref<SkinPreview> SkinPreview::Attach(GameObject& root, std::string_view name, float scale) {
    GameObject* child = UiFactory::FindChild(root, name);
    if (!child) return {};
    SkinPreview* preview = child->AddComponent<SkinPreview>();
    preview->rig_ = child->AddComponent<SkeletonAnimation>();
    child->AddComponent<SkeletonGraphic>()->unitsPerRigUnit = scale;
    return preview;
}

void SkinPreview::Show(int32_t skinId) {
    skinId_ = skinId;
    SkeletonAnimation* rig = rig_.Get();
    // The rig's data is loaded only while it isn't valid yet; later calls just change the skin.
    if (!rig || (!rig->valid() && !rig->LoadSkeletonData(kRig))) return;
    rig->MixSkins({kSkinPrefix + std::to_string(skinId)});
    Play(true);
}

void SkinPreview::Play(bool dance) {
    SkeletonAnimation* rig = rig_.Get();
    if (!rig || !rig->valid() || !rig->state()) return;
    std::vector<std::string> names;
    if (dance) {
        // rfind with position 0 matches only names that begin with "dance"; if none do, "idle"
        // plays instead.
        for (const auto& animation : rig->skeleton()->data().animations)
            if (animation.name.rfind("dance", 0) == 0) names.push_back(animation.name);
    }
    if (names.empty()) names.push_back("idle");
    playing_ = GetRandom(names);
    loopsLeft_ = dance ? Random::Range(danceMin, danceMax) : Random::Range(idleMin, idleMax);
    if (dance && AudioManager::Exists()) AudioManager::Instance().Shot("Wee");
    TrackEntryPtr entry = rig->state()->SetAnimation(0, playing_, true);
    if (!entry) return;
    entry->onComplete = [self = Ref<SkinPreview>(this), dance](TrackEntry&) {
        // With loopsLeft_ at 2, the first completed loop leaves 1 and returns; the second reaches
        // 0 and switches phase.
        if (!self || --self->loopsLeft_ > 0) return;
        self->Play(!dance);
    };
}

}  // namespace tikkel
