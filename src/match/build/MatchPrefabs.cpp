/*
 * Builds the night's pooled objects and the machine in code, part by part, and registers each
 * builder under a resource path. The kPooled table ties each pool kind to its builder; Register
 * hands those builders to Resources, and ConfigurePool then loads each one by the same path into
 * the pool's list. The builders add components and store references to them in the controlling
 * component, so parts must exist before they are wired. Shared helpers make the sprites, the rope
 * arms, the markers and the two kinds of tikkel.
 */
#include "match/build/MatchPrefabs.h"

#include <string>
#include <type_traits>

#include "engine/animation/AfterimageTrail.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/pathfinding/DestinationSetter.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/Rope.h"
#include "engine/text/WorldText.h"
#include "framework/audio/CharacterAudioController.h"
#include "framework/pooling/PoolingManager.h"
#include "match/MatchLayers.h"
#include "match/actors/CharacterAI.h"
#include "match/actors/CharacterControl.h"
#include "match/actors/TikkelBody.h"
#include "match/animation/CharacterAnimationController.h"
#include "match/build/DepthSorted.h"
#include "match/monsters/MonsterBody.h"
#include "match/tools/RopeControl.h"
#include "match/world/CharacterStraw.h"
#include "match/world/CoinIngameController.h"
#include "match/world/DummyController.h"
#include "match/world/KeyLevel.h"
#include "match/world/MachineController.h"

namespace tikkel {
namespace {

// The builder is a plain function pointer, so the lambdas in the table must not capture anything;
// all they know is the root they are given.
struct PooledKind {
    NamePrefabPool kind;
    void (*build)(GameObject& root);
};

// Adds a sprite to the object and leaves its sortingOrder at the default. Callers that need to
// place it among others in the same layer set the order through the returned pointer.
SpriteRenderer* Look(GameObject& root, const char* sprite, Vector2 size, int layer) {
    auto* renderer = root.AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->size = size;
    renderer->sortingLayer = layer;
    return renderer;
}

// One arm of the hand tool: the hand bone, and on it the rope that flies from there.
Ref<RopeControl> Arm(GameObject& root, CharacterManager& character, Ref<GameObject>& bone,
                     const char* boneName, const char* rope, Vector2 at) {
    // The rope object hangs under the hand and the hand under the root, so the rope's start
    // follows the hand, and the hand follows the body. `bone` refers to the character's own field,
    // which is filled in here.
    GameObject* hand = CreateGameObject(boneName, &root);
    bone = hand;
    hand->transform().SetLocalPosition(at);
    GameObject* arm = CreateGameObject(rope, hand);
    auto* line = arm->AddComponent<LineRenderer>();
    line->width = 0.12f;
    line->SetColor(Color::FromHex(0x6ff0e0));
    line->sortingLayer = SortingLayer::kCharacters;
    line->sortingOrder = 20;  // over the tikkel that throws it
    auto* wrap = arm->AddComponent<Rope>();
    // The masks are read from the character at this moment, here and for layerShoot below. They
    // must be set before Arm is called, and a later change to the character's masks does not reach
    // the rope by itself.
    wrap->wallMask = character.layerWall;
    wrap->maxLength = 16.0f;
    auto* control = arm->AddComponent<RopeControl>();
    control->player = &character;
    control->hand = hand;
    control->ropWrap = wrap;
    control->layerShoot = character.itemWinLayer;
    return control;
}

// Makes a sign at a fixed height of 2.9 above the root's origin and leaves it switched off, so it
// stays out of sight until something activates it.
GameObject* Marker(GameObject& root, const char* name, const char* sprite) {
    GameObject* marker = CreateGameObject(name, &root);
    marker->transform().SetLocalPosition({0.0f, 2.9f});
    Look(*marker, sprite, {0.8f, 0.93f}, SortingLayer::kWorldOverlay);
    marker->SetActive(false);
    return marker;
}

template <class T>
void Character(GameObject& root) {
    // The body comes first, then the character component, since everything after it is stored in
    // that component's fields.
    BuildTikkelBody(root, MatchLayers::kPlayer);
    auto* character = root.AddComponent<T>();
    // Its own cries and footsteps, silenced while the night is paused.
    character->audioControl = root.AddComponent<CharacterAudioController>();
    // The hand tool reaches goals (keys, machines, switches), and walls and shut doors stop its sight.
    character->itemWinLayer = 1u << MatchLayers::kGoal;
    // kGoal, kPlayer and kBoss are layer numbers and need the shift to become masks, whereas
    // kWallMask and kDoorMask are masks already and are just joined. A layer number of 3, for
    // example, would give the mask 8. Both masks have to be in place before the two Arm calls
    // below, which copy them into the ropes.
    character->layerWall = MatchLayers::kWallMask | MatchLayers::kDoorMask;
    character->ropeRight =
        Arm(root, *character, character->boneHandRight, "boneHandRight", "ropeRight", {0.45f, 0.55f});
    character->ropeLeft =
        Arm(root, *character, character->boneHandLeft, "boneHandLeft", "ropeLeft", {-0.45f, 0.55f});
    // The speed booster's afterimages, shown only while boosted and running.
    auto* trail = root.AddComponent<AfterimageTrail>();
    trail->sortingLayer = SortingLayer::kCharacters;
    // Emission is turned off at once, so a freshly built tikkel leaves no afterimages.
    trail->SetEmitting(false);
    character->ghost = trail;
    // Who it sees and talks to: other tikkels and the monsters.
    character->layerComunicate = (1u << MatchLayers::kPlayer) | (1u << MatchLayers::kBoss);
    // The choice is made at compile time, and the branch not taken is not compiled for that T.
    // Each class therefore needs only the fields its own branch fills in. Any type other than
    // CharacterControl would be built as a bot.
    if constexpr (std::is_same_v<T, CharacterControl>) {
        // The player's own tikkel carries a small light through the dark; the map booster widens it.
        auto* light = CreateGameObject("lightBodyNormal", &root)->AddComponent<Light2D>();
        // Radius and intensity come from CharacterControl's constants, so the light built here and
        // the code of that class share one set of values.
        light->radius = CharacterControl::kCarriedLightRadius;
        light->intensity = CharacterControl::kCarriedLightIntensity;
        light->color = Color::FromHex(0xfff0c8);
        character->lightBodyNormal = light;
        // A ring round its feet tells the player's own tikkel from the crowd.
        GameObject* ring = CreateGameObject("arrowDisplay", &root);
        ring->transform().SetLocalPosition({0.0f, 0.05f});
        // The ring is drawn in the default layer, below the tikkels' own, so the body covers it.
        // Order 4 also puts it under a coin's shadow at 5 and the coin at 6.
        Look(*ring, "art/level/player_ring.svg", {1.7f, 0.76f}, SortingLayer::kDefault)->sortingOrder = 4;
        character->arrowDisplay = ring;
        // Both signs sit at the same spot over the head, so they would overlap if they were shown
        // together.
        character->warningRed = Marker(root, "warningRed", "art/level/reach_red.svg");
        character->warningBlue = Marker(root, "warningBlue", "art/level/reach_blue.svg");
    } else {
        // A bot walks the level's grid to a marker it moves itself.
        root.AddComponent<PathAgent>()->endReachedDistance = 0.3f;
        root.AddComponent<DestinationSetter>();
        // Its speech bubble, above the name.
        GameObject* bubble = CreateGameObject("textSkeleton", &root);
        bubble->transform().SetLocalPosition({0.55f, 2.45f});
        auto* talk = bubble->AddComponent<SkeletonAnimation>();
        talk->LoadSkeletonData("rigs/bubble.json");
        // The overlay layer is used here, not the characters' one, so that the bubble is not
        // sorted among the bodies.
        bubble->AddComponent<SkeletonRenderer>()->sortingLayer = SortingLayer::kWorldOverlay;
        character->textSkeleton = talk;
    }
}

// The one list of pooled kinds: both Register and ConfigurePool walk it, so a new row is
// registered and pooled without further changes. In the monster rows the last argument is true for
// the AI kinds and false for the _Control kinds.
const PooledKind kPooled[] = {
    {NamePrefabPool::Character_Control, [](GameObject& root) { Character<CharacterControl>(root); }},
    {NamePrefabPool::Character_AI, [](GameObject& root) { Character<CharacterAI>(root); }},
    {NamePrefabPool::BossPlushorAI, [](GameObject& root) { BuildMonster(root, BossType::Plushor, true); }},
    {NamePrefabPool::BossSpindlaAI,
     [](GameObject& root) { BuildMonster(root, BossType::SpindlaLimb, true); }},
    {NamePrefabPool::BossCrattoAI, [](GameObject& root) { BuildMonster(root, BossType::CrattoWisp, true); }},
    {NamePrefabPool::BossPlushor_Control,
     [](GameObject& root) { BuildMonster(root, BossType::Plushor, false); }},
    {NamePrefabPool::BossSpindla_Control,
     [](GameObject& root) { BuildMonster(root, BossType::SpindlaLimb, false); }},
    {NamePrefabPool::BossCratto_Control,
     [](GameObject& root) { BuildMonster(root, BossType::CrattoWisp, false); }},
    {NamePrefabPool::KeyLevel,
     [](GameObject& root) {
         // The tag marks the key as free to take, and the match's state dump reads the same tag to
         // tell a free key from a delivered one.
         root.SetTag(KeyLevel::kFreeTag);
         root.SetLayer(MatchLayers::kGoal);
         root.AddComponent<CircleCollider2D>()->SetRadius(0.6f);
         // A trigger reports contact without blocking, so walkers are not stopped by a key lying
         // in their way.
         root.GetComponent<CircleCollider2D>()->SetTrigger(true);
         auto* key = root.AddComponent<KeyLevel>();
         key->iconDisplayer = Look(root, "art/level/key.svg", {1.2f, 1.2f}, SortingLayer::kCharacters);
         // The icon is created on the line before and shared: the key keeps it as iconDisplayer
         // and DepthSorted gets the same renderer, so the order of these two lines matters.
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
         // The tag and the layer are what make the decoy pass for a tikkel: any mask that includes
         // kPlayer, such as the monster decoy's characterLayer, takes it in as well.
         root.SetTag("Player");
         root.SetLayer(MatchLayers::kPlayer);
         auto* straw = root.AddComponent<CharacterStraw>();
         auto* box = root.AddComponent<CircleCollider2D>();
         // Takes its radius from the tikkel's own body constant, so the decoy keeps the size of
         // the real thing if that constant changes.
         box->SetRadius(CharacterControl::kBodyRadius);
         box->SetTrigger(true);
         straw->myBox = box;
         straw->ske_animation = root.AddComponent<SkeletonAnimation>();
         straw->ske_animation->LoadSkeletonData("rigs/tikkel.json");
         auto* drawn = root.AddComponent<SkeletonRenderer>();
         drawn->sortingLayer = SortingLayer::kCharacters;
         root.AddComponent<DepthSorted>()->renderer = drawn;
         // AddNameLabel returns a reference, and its address is kept so that the straw can reach
         // its label.
         straw->txtName = &AddNameLabel(root);
     }},
    // A race room's coin, with its drop shadow and the worth it shows as it rises.
    {NamePrefabPool::CoinItemIngame,
     [](GameObject& root) {
         root.SetLayer(MatchLayers::kGoal);
         auto* coin = root.AddComponent<CoinIngameController>();
         auto* area = root.AddComponent<CircleCollider2D>();
         area->SetRadius(0.5f);
         area->SetTrigger(true);
         coin->myCollider = area;
         // The shadow is a child, 0.45 below the coin's centre, and keeps its own object reference
         // in the controller, so it can be moved or hidden apart from the coin.
         GameObject* shadow = CreateGameObject("shadowFakeObj", &root);
         shadow->transform().SetLocalPosition({0.0f, -0.45f});
         Look(*shadow, "art/level/coin_shadow.svg", {0.7f, 0.25f}, SortingLayer::kDefault)->sortingOrder = 5;
         coin->shadowFakeObj = shadow;
         coin->spriteRender = Look(root, "art/dev/coin.svg", {0.9f, 0.9f}, SortingLayer::kDefault);
         // One above the shadow's 5 in the same layer, so the coin covers its shadow where the two
         // overlap.
         coin->spriteRender->sortingOrder = 6;
         GameObject* label = CreateGameObject("valueText", &root);
         label->transform().SetLocalPosition({0.0f, 0.9f});
         auto* text = label->AddComponent<WorldText>();
         text->worldFontSize = 0.5f;
         text->boxSize = {2.0f, 0.7f};
         text->style.align = TextAlign::Center;
         text->style.verticalAlign = TextVerticalAlign::Middle;
         text->style.color = Color::FromHex(0xffc93c);
         text->sortingLayer = SortingLayer::kWorldOverlay;
         coin->valueText = text;
         // The label is switched off only after it is fully set up, so showing it later takes no
         // more than activating it and giving it a text.
         label->SetActive(false);
     }},
    // The monster decoy: a small patchwork monster that runs at tikkels and bursts.
    {NamePrefabPool::DummyBoss,
     [](GameObject& root) {
         // The scale on the root shrinks everything drawn under it: a rig 4 units tall would stand
         // 1.8 units high.
         root.transform().SetLocalScale({0.45f, 0.45f});
         auto* skeleton = root.AddComponent<SkeletonAnimation>();
         skeleton->LoadSkeletonData("rigs/plushor.json");
         auto* drawn = root.AddComponent<SkeletonRenderer>();
         drawn->sortingLayer = SortingLayer::kCharacters;
         root.AddComponent<DepthSorted>()->renderer = drawn;
         // The controller is handed each helper as it is added, so it has them without searching
         // the object for them.
         auto* dummy = root.AddComponent<DummyController>();
         dummy->animationControl = root.AddComponent<CharacterAnimationController>();
         dummy->audioControl = root.AddComponent<CharacterAudioController>();
         dummy->aiPath = root.AddComponent<PathAgent>();
         dummy->destinationSetter = root.AddComponent<DestinationSetter>();
         // It looks for tikkels only, while walls and shut doors count as obstacles, the same pair
         // of masks that a tikkel's layerWall uses.
         dummy->characterLayer = 1u << MatchLayers::kPlayer;
         dummy->wallLayerMask = MatchLayers::kWallMask | MatchLayers::kDoorMask;
     }},
    // The cloud a monster decoy leaves as it bursts.
    {NamePrefabPool::SoulExplosion,
     [](GameObject& root) {
         // Drawn in the overlay layer, so the cloud is not hidden behind the bodies around it.
         Look(root, "art/level/soul_burst.svg", {4.0f, 4.0f}, SortingLayer::kWorldOverlay);
         auto* glow = root.AddComponent<Light2D>();
         glow->radius = 3.0f;
         glow->color = Color::FromHex(0xb48cff);
     }},
    // The flash of a coin the player picks up.
    {NamePrefabPool::VfxCollectCoin,
     [](GameObject& root) {
         Look(root, "art/level/coin_sparkle.svg", {1.4f, 1.4f}, SortingLayer::kWorldOverlay);
     }},
};

// The single place where a pooled kind's path is formed. Register and ConfigurePool must agree on
// it, or the pool would ask for a path that nobody registered.
std::string PooledPath(NamePrefabPool kind) {
    return "Prefabs/Match/" + NamePrefabPoolName(kind);
}

}  // namespace

void MatchPrefabs::Register() {
    // Makes repeated calls harmless: once the machine's path is known, the whole set has been
    // registered before. This holds as long as kMachine is registered only here, together with the
    // rest.
    if (Resources::Exists(kMachine)) return;
    for (const PooledKind& pooled : kPooled) Resources::Register(PooledPath(pooled.kind), pooled.build);
    Resources::Register(kMachine, [](GameObject& root) {
        root.SetTag("Machine");
        root.SetLayer(MatchLayers::kGoal);
        auto* machine = root.AddComponent<MachineController>();
        auto* box = root.AddComponent<BoxCollider2D>();
        box->SetSize({2.4f, 2.4f});
        // As a trigger the box only reports contact; on its own it does not stop anybody from
        // walking over the machine.
        box->SetTrigger(true);
        machine->myBox = box;
        Look(root, "art/level/machine.svg", {2.6f, 2.6f}, SortingLayer::kDefault);
        // The renderer is looked up on the root, so it is the machine's body and not the lever or
        // the effects, which are children. One original renderer is listed along with one finished
        // sprite.
        machine->spr_original.emplace_back(root.GetComponent<SpriteRenderer>());
        machine->spr_done.emplace_back("art/level/machine_done.svg");
        auto* light = root.AddComponent<Light2D>();
        light->radius = 5.0f;
        light->color = Color::FromHex(0xffb347);
        // The lever's knob, pulled down a step by every hit.
        GameObject* lever = CreateGameObject("control", &root);
        lever->transform().SetLocalPosition({0.85f, 0.55f});
        // Order 1 lifts the knob over the machine's body, which shares its layer and keeps the
        // default order.
        Look(*lever, "art/level/switch.svg", {0.6f, 0.6f}, SortingLayer::kDefault)->sortingOrder = 1;
        machine->control = lever;
        // Makes two puffs, left and right above the machine. Each is switched off and added to the
        // smoke list, so both can be turned on later without creating anything.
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
        // The glow sits on the sparks object itself, so switching that object on or off takes
        // sprite and light together.
        auto* glow = sparks->AddComponent<Light2D>();
        glow->radius = 4.0f;
        glow->color = Color::FromHex(0x6ff0e0);
        sparks->SetActive(false);
        machine->electric = sparks;
    });
    // The marker has no parts of its own: its builder leaves the object bare, with nothing but its
    // place in the scene.
    Resources::Register(kTargetMarker, [](GameObject&) {});
}

// Register comes first because the loads below need the paths to be known. Kinds the pool already
// lists are left as they are, so entries set up elsewhere win and a second call adds nothing. With
// the table's 14 kinds and 2 of them already in the pool, 12 are appended.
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
