#include "match/build/MatchPrefabs.h"

#include <string>
#include <type_traits>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/pathfinding/DestinationSetter.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "framework/pooling/PoolingManager.h"
#include "match/MatchLayers.h"
#include "match/actors/BossManager.h"
#include "match/actors/CharacterAI.h"
#include "match/actors/CharacterControl.h"
#include "match/actors/TikkelBody.h"
#include "match/build/DepthSorted.h"
#include "match/world/CharacterStraw.h"
#include "match/world/KeyLevel.h"
#include "match/world/MachineController.h"

namespace tikkel {
namespace {

struct PooledKind {
    NamePrefabPool kind;
    void (*build)(GameObject& root);
};

SpriteRenderer* Look(GameObject& root, const char* sprite, Vector2 size, int layer) {
    auto* renderer = root.AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->size = size;
    renderer->sortingLayer = layer;
    return renderer;
}

template <class T>
void Character(GameObject& root) {
    BuildTikkelBody(root, MatchLayers::kPlayer);
    auto* character = root.AddComponent<T>();
    // The hand tool reaches goals (keys, machines, switches), and walls and shut doors stop its sight.
    character->itemWinLayer = 1u << MatchLayers::kGoal;
    character->layerWall = MatchLayers::kWallMask | MatchLayers::kDoorMask;
    // Who it sees and talks to: other tikkels and the monsters.
    character->layerComunicate = (1u << MatchLayers::kPlayer) | (1u << MatchLayers::kBoss);
    if constexpr (std::is_same_v<T, CharacterControl>) {
        // The player's own tikkel carries a small light through the dark; the map booster widens it.
        auto* light = CreateGameObject("lightBodyNormal", &root)->AddComponent<Light2D>();
        light->radius = CharacterControl::kCarriedLightRadius;
        light->intensity = CharacterControl::kCarriedLightIntensity;
        light->color = Color::FromHex(0xfff0c8);
        character->lightBodyNormal = light;
    } else {
        // A bot walks the level's grid to a marker it moves itself.
        root.AddComponent<PathAgent>()->endReachedDistance = 0.3f;
        root.AddComponent<DestinationSetter>();
        // Its speech bubble, above the name.
        GameObject* bubble = CreateGameObject("textSkeleton", &root);
        bubble->transform().SetLocalPosition({0.55f, 2.45f});
        auto* talk = bubble->AddComponent<SkeletonAnimation>();
        talk->LoadSkeletonData("rigs/bubble.json");
        bubble->AddComponent<SkeletonRenderer>()->sortingLayer = SortingLayer::kWorldOverlay;
        character->textSkeleton = talk;
    }
}

void Monster(GameObject& root, BossType type) {
    root.SetTag("Boss");
    root.SetLayer(MatchLayers::kBoss);
    root.AddComponent<CircleCollider2D>()->SetRadius(1.2f);
    root.AddComponent<BossManager>()->bossType = type;
}

const PooledKind kPooled[] = {
    {NamePrefabPool::Character_Control, [](GameObject& root) { Character<CharacterControl>(root); }},
    {NamePrefabPool::Character_AI, [](GameObject& root) { Character<CharacterAI>(root); }},
    {NamePrefabPool::BossPlushorAI, [](GameObject& root) { Monster(root, BossType::Plushor); }},
    {NamePrefabPool::BossSpindlaAI, [](GameObject& root) { Monster(root, BossType::SpindlaLimb); }},
    {NamePrefabPool::BossCrattoAI, [](GameObject& root) { Monster(root, BossType::CrattoWisp); }},
    {NamePrefabPool::BossPlushor_Control, [](GameObject& root) { Monster(root, BossType::Plushor); }},
    {NamePrefabPool::BossSpindla_Control, [](GameObject& root) { Monster(root, BossType::SpindlaLimb); }},
    {NamePrefabPool::BossCratto_Control, [](GameObject& root) { Monster(root, BossType::CrattoWisp); }},
    {NamePrefabPool::KeyLevel,
     [](GameObject& root) {
         root.SetTag(KeyLevel::kFreeTag);
         root.SetLayer(MatchLayers::kGoal);
         root.AddComponent<CircleCollider2D>()->SetRadius(0.6f);
         root.GetComponent<CircleCollider2D>()->SetTrigger(true);
         auto* key = root.AddComponent<KeyLevel>();
         key->iconDisplayer = Look(root, "art/level/key.svg", {1.2f, 1.2f}, SortingLayer::kCharacters);
         root.AddComponent<DepthSorted>()->renderer = key->iconDisplayer.Get();
         // A small glow, so a key in a dark corner still catches the eye.
         auto* glow = root.AddComponent<Light2D>();
         glow->radius = 2.2f;
         glow->color = Color::FromHex(0xffd27a);
         glow->intensity = 0.7f;
     }},
    // The straw decoy: a tikkel's look-alike that monsters take for one; walkers pass through it.
    {NamePrefabPool::CharacterStraw,
     [](GameObject& root) {
         root.SetTag("Player");
         root.SetLayer(MatchLayers::kPlayer);
         auto* straw = root.AddComponent<CharacterStraw>();
         auto* box = root.AddComponent<CircleCollider2D>();
         box->SetRadius(CharacterControl::kBodyRadius);
         box->SetTrigger(true);
         straw->myBox = box;
         straw->ske_animation = root.AddComponent<SkeletonAnimation>();
         straw->ske_animation->LoadSkeletonData("rigs/tikkel.json");
         auto* drawn = root.AddComponent<SkeletonRenderer>();
         drawn->sortingLayer = SortingLayer::kCharacters;
         root.AddComponent<DepthSorted>()->renderer = drawn;
         straw->txtName = &AddNameLabel(root);
     }},
    // A race room's coin; picking it up comes with the coins themselves.
    {NamePrefabPool::CoinItemIngame,
     [](GameObject& root) {
         root.SetLayer(MatchLayers::kGoal);
         root.AddComponent<CircleCollider2D>()->SetRadius(0.5f);
         root.GetComponent<CircleCollider2D>()->SetTrigger(true);
         Look(root, "art/dev/coin.svg", {0.9f, 0.9f}, SortingLayer::kDefault)->sortingOrder = 6;
     }},
};

std::string PooledPath(NamePrefabPool kind) {
    return "Prefabs/Match/" + NamePrefabPoolName(kind);
}

}  // namespace

void MatchPrefabs::Register() {
    if (Resources::Exists(kMachine)) return;
    for (const PooledKind& pooled : kPooled) Resources::Register(PooledPath(pooled.kind), pooled.build);
    Resources::Register(kMachine, [](GameObject& root) {
        root.SetTag("Machine");
        root.SetLayer(MatchLayers::kGoal);
        auto* machine = root.AddComponent<MachineController>();
        auto* box = root.AddComponent<BoxCollider2D>();
        box->SetSize({2.4f, 2.4f});
        box->SetTrigger(true);
        machine->myBox = box;
        Look(root, "art/level/machine.svg", {2.6f, 2.6f}, SortingLayer::kDefault);
        machine->spr_original.emplace_back(root.GetComponent<SpriteRenderer>());
        machine->spr_done.emplace_back("art/level/machine_done.svg");
        auto* light = root.AddComponent<Light2D>();
        light->radius = 5.0f;
        light->color = Color::FromHex(0xffb347);
        // The lever's knob, pulled down a step by every hit.
        GameObject* lever = CreateGameObject("control", &root);
        lever->transform().SetLocalPosition({0.85f, 0.55f});
        Look(*lever, "art/level/switch.svg", {0.6f, 0.6f}, SortingLayer::kDefault)->sortingOrder = 1;
        machine->control = lever;
        for (const Vector2 at : {Vector2{-0.9f, 1.2f}, Vector2{0.7f, 1.4f}}) {
            GameObject* puff = CreateGameObject("smoke", &root);
            puff->transform().SetLocalPosition(at);
            Look(*puff, "art/level/smoke.svg", {1.2f, 1.2f}, SortingLayer::kWorldOverlay);
            puff->SetActive(false);
            machine->smoke.emplace_back(puff);
        }
        GameObject* sparks = CreateGameObject("electric", &root);
        sparks->transform().SetLocalPosition({0.0f, 1.3f});
        Look(*sparks, "art/level/sparks.svg", {1.6f, 1.6f}, SortingLayer::kWorldOverlay);
        auto* glow = sparks->AddComponent<Light2D>();
        glow->radius = 4.0f;
        glow->color = Color::FromHex(0x6ff0e0);
        sparks->SetActive(false);
        machine->electric = sparks;
    });
    Resources::Register(kTargetMarker, [](GameObject&) {});
}

void MatchPrefabs::ConfigurePool(PoolingManager& pool) {
    Register();
    for (const PooledKind& pooled : kPooled) {
        const bool known =
            std::any_of(pool.objectPoolingInfo.begin(), pool.objectPoolingInfo.end(),
                        [&](const PoolingInfo& info) { return info.namePrefab == pooled.kind; });
        if (known) continue;
        pool.objectPoolingInfo.push_back(
            {NamePrefabPoolName(pooled.kind), pooled.kind, {Resources::Load(PooledPath(pooled.kind))}, 0});
    }
}

}  // namespace tikkel
