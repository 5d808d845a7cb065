/*
 * Registers a playable test room. When the scene loads, its builder defines the layers, raises the
 * walls, configures the object pool and then creates the player, the bots and the camera. The
 * player is the hub: the stick steers it, the camera follows it and the decoy dropper places
 * monsters relative to it. The dropper scans the walls into the pathfinding grid when it starts,
 * so the room has to be built by then.
 */
#include "app/dev/CharacterTest.h"

#include <string>

#include "app/dev/DevWall.h"
#include "engine/animation/AfterimageTrail.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/camera/CameraController2D.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathfindingSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "framework/pooling/PoolingManager.h"
#include "match/MatchLayers.h"
#include "match/actors/CharacterAI.h"
#include "match/actors/CharacterControl.h"
#include "match/actors/TikkelBody.h"
#include "match/animation/CharacterAnimationController.h"
#include "match/build/MatchPrefabs.h"
#include "match/ui/CameraController.h"
#include "match/ui/StickControls.h"

namespace tikkel {
namespace {

// The room's inside: wider and taller than the view, so the camera has to follow and stop at walls.
constexpr float kHalfWidth = 22.0f;
constexpr float kHalfHeight = 13.0f;
constexpr float kWall = 1.0f;

void BuildRoom() {
    // Wall centres sit half a thickness outside the room, at 22.5 and 13.5, which puts the inner
    // faces exactly at 22 and 13.
    const float x = kHalfWidth + kWall * 0.5f, y = kHalfHeight + kWall * 0.5f;
    // The top and bottom walls are 46 wide and cover the corners; the side walls are 26 high and
    // fit between them, so no two walls overlap.
    const float width = 2.0f * (kHalfWidth + kWall), height = 2.0f * kHalfHeight;
    DevWall::Create("WallTop", {0.0f, y}, {width, kWall}, MatchLayers::kWall);
    DevWall::Create("WallBottom", {0.0f, -y}, {width, kWall}, MatchLayers::kWall);
    DevWall::Create("WallLeft", {-x, 0.0f}, {kWall, height}, MatchLayers::kWall);
    DevWall::Create("WallRight", {x, 0.0f}, {kWall, height}, MatchLayers::kWall);
    // On the wall layer like the outer walls; it fills x from 4 to 8 and y from 2.4 to 3.6.
    DevWall::Create("Desk", {6.0f, 3.0f}, {4.0f, 1.2f}, MatchLayers::kWall);
    GameObject* floor = CreateGameObject("Floor");
    auto* sprite = floor->AddComponent<SpriteRenderer>();
    sprite->sprite = "art/dev/floor.svg";
    sprite->size = {2.0f * kHalfWidth, 2.0f * kHalfHeight};
    sprite->sortingLayer = SortingLayer::kBackground;
}

// Drops a monster decoy from the match's pool a few units right of the player on the "g" key, so its
// chase and burst can be watched (and shot) here. The decoy walks the room's grid, scanned once the
// walls are in the physics world.
class DecoyDropper : public Component {
public:
    Ref<CharacterControl> player;
    // Builds a grid of 44 by 26 one-unit cells and moves it into the pathfinding system. Without
    // that system no grid is made, and the decoys have none from here to walk on.
    void Start() override {
        PathfindingSystem* paths = PathfindingSystem::Instance();
        if (!paths) return;
        GridGraph graph(static_cast<int>(2.0f * kHalfWidth), static_cast<int>(2.0f * kHalfHeight), 1.0f, {});
        graph.Scan(MatchLayers::kGridObstacleMask);
        paths->SetGraph(std::move(graph));
    }
    void Update() override {
        const Input* input = Input::TryGet();
        // The key does nothing until a player is set, and the pool is confirmed to exist before
        // its instance is asked for.
        if (!input || !input->GetKeyDown("g") || !player || !PoolingManager::Exists()) return;
        PoolingManager::Instance().GetObject(NamePrefabPool::DummyBoss,
                                             player->transform().position() + Vector2{4.5f, 0.0f});
    }
};

// Player and bots share the same body and layer and differ only in the brain T, which must offer
// SetDataInit with these four arguments. It is called as soon as the component is added, so
// callers get a character with its id, skin and name set.
template <class T>
T* MakeTikkel(const std::string& name, Vector2 at, int id, int skin, bool hasSkin) {
    T* character = MakeTikkelBody(name, at, MatchLayers::kPlayer)->AddComponent<T>();
    character->SetDataInit(id, skin, name, hasSkin);
    return character;
}

}  // namespace

void RegisterCharacterTestScene(SceneManager& scenes) {
    // The builder captures nothing, so it can safely run long after this function has returned.
    scenes.Register("CharacterTest", [] {
        // Comes first because the walls and characters below are put on these layers.
        MatchLayers::Define();
        BuildRoom();
        MatchPrefabs::ConfigurePool(*CreateGameObject("PoolingManager")->AddComponent<PoolingManager>());
        auto* player = MakeTikkel<CharacterControl>("Player", {0.0f, 0.0f}, 0, 3, true);
        // The trail is attached but starts switched off.
        player->gameObject().AddComponent<AfterimageTrail>()->SetEmitting(false);
        player->SetJoystick(BuildStickControls("ControlCanvas"));

        const struct {
            const char* name;
            Vector2 at;
            int skin;
            bool hasSkin;
        } bots[] = {
            {"Mori", {-5.0f, 3.0f}, 1, false},  {"Pim", {-4.0f, -3.5f}, 5, false},
            {"Jolla", {4.0f, -3.0f}, 12, true}, {"Tuck", {11.0f, -5.0f}, 20, true},
            {"Nib", {-9.0f, 0.0f}, 7, false},
        };
        int id = 1;
        // The player holds id 0, so the bots get 1 to 5 in table order: Mori is 1 and Nib is 5.
        for (const auto& bot : bots) MakeTikkel<CharacterAI>(bot.name, bot.at, id++, bot.skin, bot.hasSkin);

        GameObject* cameraObject = CreateGameObject("Main Camera");
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 8.5f;
        auto* rig = cameraObject->AddComponent<CameraController2D>();
        // Extends to the outer faces of the walls, ±23 by ±14, so their thickness belongs to the
        // area the camera may show.
        rig->bounds =
            CameraBounds{-kHalfWidth - kWall, kHalfWidth + kWall, -kHalfHeight - kWall, kHalfHeight + kWall};
        auto* controller = cameraObject->AddComponent<CameraController>();
        controller->SetFollow(&player->gameObject());
        CreateGameObject("DecoyDropper")->AddComponent<DecoyDropper>()->player = player;
    });
}

}  // namespace tikkel
