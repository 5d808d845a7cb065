/*
 * Fills the gallery's animation region with looping rigs: a row of tikkels in different skins, a
 * runner with an afterimage trail and a row of monsters below. One helper creates them all under
 * the region's root, in the region's own units. After the build, the only code here that still
 * runs is the pacer, which moves the runner each frame.
 */
#include <cmath>
#include <string>
#include <vector>

#include "app/dev/Gallery.h"
#include "engine/animation/AfterimageTrail.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/SortingLayers.h"

namespace tikkel {
namespace {

// Runs its object back and forth along x, turning the skeleton to face the way it goes.
class GalleryPacer : public Component {
public:
    float halfWidth = 2.0f;
    float speed = 2.5f;

    // The position comes from the clock, not from added steps, so it cannot drift. A period is a
    // full trip there and back: with halfWidth 1.2 and speed 2.5 it lasts 1.92 s. x climbs from
    // -1.2 to 1.2 by phase 0.5 and falls back after it, passing 0 at phases 0.25 and 0.75. Both
    // fields must be above zero, since they are divided by.
    void Update() override {
        const float period = 4.0f * halfWidth / speed;
        const float phase = std::fmod(static_cast<float>(Time::time()), period) / period;
        const float x = phase < 0.5f ? -halfWidth + 4.0f * halfWidth * phase
                                     : 3.0f * halfWidth - 4.0f * halfWidth * phase;
        transform().SetLocalPosition({originX + x, transform().localPosition().y});
        // Turns by mirroring the skeleton, which leaves the object's own scale alone.
        if (auto* animation = GetComponent<SkeletonAnimation>(); animation && animation->skeleton())
            animation->skeleton()->scaleX = phase < 0.5f ? 1.0f : -1.0f;
    }
    // Centre of the run in the parent's space.
    float originX = 0.0f;
};

// The data is loaded first, because the skins and the animation state depend on it. An empty skin
// list skips the mixing, and the animation starts only if there is a state to play it on.
SkeletonAnimation* AddRig(GameObject* parent, const char* name, const char* rig, Vector2 at, float scale,
                          std::vector<std::string> skins, const char* animation, int order) {
    GameObject* object = CreateGameObject(name, parent);
    object->transform().SetLocalPosition(at);
    object->transform().SetLocalScale({scale, scale});
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    skeleton->LoadSkeletonData(rig);
    if (!skins.empty()) skeleton->MixSkins(skins);
    if (skeleton->state()) skeleton->state()->SetAnimation(0, animation, true);
    auto* renderer = object->AddComponent<SkeletonRenderer>();
    renderer->sortingLayer = SortingLayer::kCharacters;
    renderer->sortingOrder = order;
    return skeleton;
}

}  // namespace

void BuildGalleryAnimation(const GalleryRegion& region) {
    GameObject* root = MakeGalleryRegionRoot(region);
    const struct {
        const char* skin;
        const char* animation;
        float x;
    } tikkels[] = {
        {"Char/B0", "run", -6.4f},     {"Char/B4", "dance_1", -4.2f}, {"Char/B14", "idle", -2.0f},
        {"Char/B9", "run_item", 0.4f}, {"Char/A2", "stun", 2.6f},     {"Char/B22", "dance_4", 4.6f},
    };
    for (const auto& t : tikkels) {
        std::vector<std::string> skins{t.skin};
        // Adds the item as a second skin mixed with the character's, so this runner has something
        // to carry.
        if (std::string(t.animation) == "run_item") skins.push_back("Item/item1_1");
        AddRig(root, t.skin, "rigs/tikkel.json", {t.x, 0.6f}, 1.25f, skins, t.animation, 0);
    }
    // A boosted runner with its afterimage trail.
    SkeletonAnimation* runner =
        AddRig(root, "Runner", "rigs/tikkel.json", {6.4f, 0.6f}, 1.25f, {"Char/B17"}, "run2", 2);
    auto* trail = runner->gameObject().AddComponent<AfterimageTrail>();
    trail->interval = 0.06f;
    trail->lifetime = 0.3f;
    auto* pacer = runner->gameObject().AddComponent<GalleryPacer>();
    // From its first update the pacer replaces the x of 6.4 given above: the runner moves between
    // 5.6 - 1.2 = 4.4 and 6.8, while its y stays at 0.6.
    pacer->originX = 5.6f;
    pacer->halfWidth = 1.2f;

    // The monsters name no skins. At y -4.2 they stand just above the bottom edge of the region,
    // which is at -4.5.
    AddRig(root, "Plushor", "rigs/plushor.json", {-5.0f, -4.2f}, 1.0f, {}, "walk", 0);
    AddRig(root, "Spindla", "rigs/spindla.json", {0.0f, -4.2f}, 1.0f, {}, "attack", 0);
    AddRig(root, "Cratto", "rigs/cratto.json", {5.0f, -4.2f}, 1.0f, {}, "idle", 0);
}

}  // namespace tikkel
