#include "match/monsters/MonsterBody.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/pathfinding/DestinationSetter.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "framework/audio/CharacterAudioController.h"
#include "match/MatchLayers.h"
#include "match/animation/CharacterAnimationController.h"
#include "match/build/DepthSorted.h"
#include "match/monsters/BossCratto.h"
#include "match/monsters/BossCrattoControl.h"
#include "match/monsters/BossPlushor.h"
#include "match/monsters/BossPlushorControl.h"
#include "match/monsters/BossSpindla.h"
#include "match/monsters/BossSpindlaControl.h"
#include "match/monsters/MonsterCue.h"

namespace tikkel {
namespace {

// How each kind looks and moves: told apart at a glance by shape, by the colour of its glow and cue,
// and by its pace.
struct MonsterLook {
    const char* rig;
    Color glow;
    float speed;  // running; it walks at 1/2.5 of it
    // Of its solid round body at its feet: small, as the grid's paths are planned for a walker that
    // fits through every doorway a tikkel does.
    float bodyRadius;
    float cueHeight;
};

MonsterLook LookOf(BossType type) {
    switch (type) {
        case BossType::SpindlaLimb:
            return {"rigs/spindla.json", Color::FromHex(0xd36bff), 9.5f, 0.4f, 4.6f};
        case BossType::CrattoWisp:
            return {"rigs/cratto.json", Color::FromHex(0x5ff2c8), 9.0f, 0.4f, 3.8f};
        default:
            return {"rigs/plushor.json", Color::FromHex(0xff9a3c), 8.5f, 0.4f, 4.2f};
    }
}

// A bone's set-up position in the rig, or `fallback` when the rig lacks it.
Vector2 BonePosition(SkeletonAnimation& rig, const char* bone, Vector2 fallback) {
    Skeleton* skeleton = rig.skeleton();
    if (!skeleton) return fallback;
    skeleton->SetToSetupPose();
    skeleton->UpdateWorldTransform();
    const Bone* found = skeleton->FindBone(bone);
    return found ? found->worldPosition() : fallback;
}

GameObject* Point(GameObject& root, const char* name, Vector2 at) {
    GameObject* point = CreateGameObject(name, &root);
    point->transform().SetLocalPosition(at);
    return point;
}

// A player's monster runs a little faster with a catch in its arms, so the way to a hole pipe is short.
constexpr float kCarrySpeedBonus = 1.5f;

BossAI* AddBrain(GameObject& root, BossType type) {
    switch (type) {
        case BossType::SpindlaLimb:
            return root.AddComponent<BossSpindla>();
        case BossType::CrattoWisp:
            return root.AddComponent<BossCratto>();
        default:
            return root.AddComponent<BossPlushor>();
    }
}

BossControl* AddControl(GameObject& root, BossType type) {
    switch (type) {
        case BossType::SpindlaLimb:
            return root.AddComponent<BossSpindlaControl>();
        case BossType::CrattoWisp:
            return root.AddComponent<BossCrattoControl>();
        default:
            return root.AddComponent<BossPlushorControl>();
    }
}

// The mark over a player's monster while a tikkel is in reach of its attack.
GameObject* WarningMarker(GameObject& root, Vector2 at) {
    GameObject* marker = Point(root, "warningAttack", at);
    auto* look = marker->AddComponent<SpriteRenderer>();
    look->sprite = "art/level/reach_catch.svg";
    look->size = {1.1f, 1.28f};
    look->sortingLayer = SortingLayer::kWorldOverlay;
    marker->SetActive(false);
    return marker;
}

}  // namespace

const char* MonsterRigOf(TypeCharacter side) {
    const BossType type = side == TypeCharacter::SpindlaMonster  ? BossType::SpindlaLimb
                          : side == TypeCharacter::CrattoMonster ? BossType::CrattoWisp
                                                                 : BossType::Plushor;
    return LookOf(type).rig;
}

void BuildMonster(GameObject& root, BossType type, bool ownBrain) {
    const MonsterLook look = LookOf(type);
    root.SetTag("Boss");
    root.SetLayer(MatchLayers::kBoss);
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetFixedRotation(true);
    auto* solid = root.AddComponent<CircleCollider2D>();
    solid->SetRadius(look.bodyRadius);
    // Heavy, so a crowd of tikkels cannot shove it off its path.
    solid->SetDensity(20.0f);

    auto* rig = root.AddComponent<SkeletonAnimation>();
    rig->LoadSkeletonData(look.rig);
    auto* drawn = root.AddComponent<SkeletonRenderer>();
    drawn->sortingLayer = SortingLayer::kCharacters;
    root.AddComponent<DepthSorted>()->renderer = drawn;
    root.AddComponent<Animator>()->SetController(AnimatorController::Load("animators/boss.json"));
    root.AddComponent<CharacterAnimationController>();
    root.AddComponent<CharacterAudioController>();

    auto* light = root.AddComponent<Light2D>();
    light->radius = 4.5f;
    light->intensity = 0.75f;
    light->color = look.glow;

    Point(root, "posCaught_character", BonePosition(*rig, "catch", {1.2f, 0.6f}));
    Point(root, "posOriginRaycast", {0.0f, 1.2f});
    GameObject* reach = Point(root, "ik_Attack", BonePosition(*rig, "reach", {2.4f, 1.2f}));

    GameObject* cue = Point(root, "soundCue", {0.0f, look.cueHeight});
    auto* label = cue->AddComponent<WorldText>();
    label->worldFontSize = 1.3f;
    label->boxSize = {3.0f, 1.6f};
    label->style.align = TextAlign::Center;
    label->style.verticalAlign = TextVerticalAlign::Middle;
    label->style.color = look.glow;
    label->style.effect = TextEffect::Outline;
    label->sortingLayer = SortingLayer::kWorldOverlay;
    label->SetEnabled(false);
    cue->AddComponent<MonsterCue>()->label = label;

    BossManager* monster = nullptr;
    if (ownBrain) {
        auto* agent = root.AddComponent<PathAgent>();
        agent->maxSpeed = look.speed / BossAI::kWalkSlowdown;
        agent->endReachedDistance = 0.3f;
        root.AddComponent<DestinationSetter>();
        BossAI* brain = AddBrain(root, type);
        brain->ik_Attack = reach;
        monster = brain;
    } else {
        BossControl* control = AddControl(root, type);
        control->ik_Attack = reach;
        control->rb2D = body;
        control->lightBodyNormal = light;
        // Beside its head: over it, a tall monster's mark would meet the HUD along the top of a wide screen.
        control->warningAttack = WarningMarker(root, {1.5f, look.cueHeight - 1.0f});
        control->plusSpeed = kCarrySpeedBonus;
        control->playerControlled = true;
        monster = control;
    }
    monster->bossType = type;
    monster->currentSpeed = look.speed;
    monster->targetLayer = 1u << MatchLayers::kPlayer;
    monster->layerWall = MatchLayers::kWallMask | MatchLayers::kDoorMask;
}

}  // namespace tikkel
