/*
 * Builds a walled room that shows path following, a rope and off-screen pointers, running by
 * themselves without input. The scene builder places the objects, then components take over: one
 * scans the walls into a navigation grid, one sends the walker round its points, and one repeats
 * the rope routine. The walls share one physics layer, whose mask goes to both the grid scan and
 * the rope, so a new obstacle has to be on that layer to count for them.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/dev/DevWall.h"
#include "app/dev/Gallery.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/pathfinding/PathfindingSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/Rope.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OffscreenPointer.h"
#include "engine/ui/UiFactory.h"

namespace tikkel {
namespace {

constexpr int kWallLayer = 8;
constexpr int kItemLayer = 9;
constexpr int kWalkerLayer = 10;
// A mask holds one bit per layer, so layer 8 becomes 1 << 8 = 256. Objects take the layer number
// itself, and the two must not be mixed up.
constexpr unsigned kWalls = 1u << kWallLayer;

// The room's inside, and the margin the camera keeps round its walls and title.
constexpr float kRoomHalfWidth = 7.4f;
constexpr float kRoomHalfHeight = 3.6f;
constexpr float kWallThickness = 0.4f;
// The outer wall faces reach 7.8 by 4.0, which leaves 0.3 at the sides. The larger margin in
// height is for the title, whose box runs from 3.95 to 4.75.
constexpr Vector2 kViewHalfSize{8.1f, 4.95f};

constexpr Color kCream = Color::FromHex(0xfff4e0);

// Zooms out on narrow outputs so the whole room stays in view.
class RoomCameraFit : public Component {
public:
    void LateUpdate() override {
        Camera* camera = GetComponent<Camera>();
        const Vector2 output = camera->View().outputSize;
        // Showing 8.1 units to either side needs a half height of 8.1 * height / width. At 16:9
        // that is about 4.56, so 4.95 wins; at 4:3 it is 6.075 and the view grows.
        camera->orthographicSize = std::max(kViewHalfSize.y, kViewHalfSize.x * output.y / output.x);
    }
};

// Walks a round of points on the level's grid, drawing the path it is on.
class PatrolWalker : public Component {
public:
    // Needs at least one point before Start runs, because Start indexes it and Update uses its
    // size as the modulus.
    std::vector<Vector2> round;
    Ref<LineRenderer> pathLine;

    void Start() override {
        agent_ = GetComponent<PathAgent>();
        agent_->SetDestination(round[next_]);
    }
    void Update() override {
        // The pending check keeps a point from being skipped while the route to it is still being
        // worked out. The modulo closes the round: with four points, index 3 is followed by 0.
        if (agent_->reachedEndOfPath() && !agent_->pathPending()) {
            next_ = (next_ + 1) % round.size();
            agent_->SetDestination(round[next_]);
        }
        // With no sideways speed the last facing is kept, so a purely vertical leg does not turn
        // the sprite.
        if (SpriteRenderer* sprite = GetComponent<SpriteRenderer>();
            sprite && agent_->desiredVelocity().x != 0.0f)
            sprite->flipX = agent_->desiredVelocity().x < 0.0f;
    }
    void LateUpdate() override {
        if (pathLine) pathLine->points = agent_->path();
    }

private:
    Ref<PathAgent> agent_;
    size_t next_ = 0;
};

// Over and over: fires the rope past the pillar at the crate, walks down so the rope bends round the
// pillar's corner, pulls the crate home along the bend and puts it back.
class RopeShowcase : public Component {
public:
    Vector2 top, bottom;
    Ref<GameObject> crate;

    void Start() override { StartRoutine(Loop()); }

private:
    // The loop ends once t reaches the duration, so its last step normally falls short of the
    // target, and the final SetPosition lands exactly on it. With a duration of zero the loop body
    // is skipped and nothing is divided by zero.
    Routine Walk(Vector2 from, Vector2 to, float seconds) {
        for (float t = 0.0f; t < seconds; t += Time::deltaTime()) {
            transform().SetPosition(Vector2::Lerp(from, to, t / seconds));
            co_await NextFrame{};
        }
        transform().SetPosition(to);
    }
    Routine Loop() {
        Rope* rope = GetComponent<Rope>();
        // Read once, before the first pull moves the crate; reading it inside the loop could pick
        // up a place the rope had dragged it to.
        const Vector2 home = crate->transform().position();
        while (true) {
            crate->transform().SetPosition(home);
            co_await WaitForSeconds{0.2};
            rope->ShootTo(home);
            // The thrower stands 5 units from the crate, so at a speed of 20 the rope needs about
            // 0.25 s and has arrived before the walk starts.
            co_await WaitForSeconds{0.3};
            // A straight line to the crate's centre touches the pillar's upper left corner at
            // (3.6, 0.6) when the thrower is near y = -0.73. The rest of the walk, down to -2.8,
            // is what bends the rope.
            co_await Walk(top, bottom, 1.2f);
            co_await WaitForSeconds{0.2};
            rope->Retract();
            // Waits on the rope's state instead of a fixed time, so a change of retract speed or
            // of the distance needs no new timing here.
            co_await WaitWhile{[rope] { return rope->isOut(); }};
            co_await WaitForSeconds{0.6};
            crate->transform().SetPosition(home);
            co_await Walk(bottom, top, 1.0f);
        }
    }
};

// Slides its object to and fro along x.
class Shuttle : public Component {
public:
    float reach = 14.0f;
    float speed = 0.5f;  // radians per second of the swing
    void Update() override {
        const Vector2 p = transform().position();
        // The position comes from the clock and is not accumulated, so the x the object was placed
        // at is overwritten and only its y is kept. One full swing takes 2 * pi / 0.5, about 12.6
        // s.
        transform().SetPosition({reach * std::sin(static_cast<float>(Time::time()) * speed), p.y});
    }
};

// Scans the level's grid once the walls are in the physics world.
class GridScanner : public Component {
public:
    void Start() override {
        PathfindingSystem* paths = PathfindingSystem::Instance();
        if (!paths) return;
        // 30 by 15 cells of 0.5 cover 15 by 7.5 units, just over the room's inside of 14.8 by 7.2.
        // A larger room needs a larger grid.
        GridGraph graph(30, 15, 0.5f, {0.0f, 0.0f});
        graph.Scan(kWalls, 1.0f, 1);
        paths->SetGraph(std::move(graph));
    }
};

GameObject* Wall(const char* name, Vector2 centre, Vector2 size) {
    return DevWall::Create(name, centre, size, kWallLayer);
}

SpriteRenderer* Sprite(GameObject* object, const char* path, Vector2 size,
                       int layer = SortingLayer::kCharacters) {
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = path;
    sprite->size = size;
    sprite->sortingLayer = layer;
    return sprite;
}

void Label(const char* text, Vector2 at, float fontSize) {
    GameObject* object = CreateGameObject(text);
    object->transform().SetPosition(at);
    auto* label = object->AddComponent<WorldText>();
    label->text = text;
    label->worldFontSize = fontSize;
    label->boxSize = {8.0f, fontSize * 1.6f};
    label->style.align = TextAlign::Center;
    label->style.verticalAlign = TextVerticalAlign::Middle;
    label->style.color = kCream;
    label->sortingLayer = SortingLayer::kWorldOverlay;
}

void BuildRoom() {
    // The wall centres lie half a thickness outside the room, so the inner faces fall exactly on
    // 7.4 and 3.6. The top and bottom walls are 15.6 long and close the corners, and the side
    // walls fit between them.
    const float x = kRoomHalfWidth + kWallThickness * 0.5f, y = kRoomHalfHeight + kWallThickness * 0.5f;
    const float width = 2.0f * (kRoomHalfWidth + kWallThickness), height = 2.0f * kRoomHalfHeight;
    Wall("WallTop", {0.0f, y}, {width, kWallThickness});
    Wall("WallBottom", {0.0f, -y}, {width, kWallThickness});
    Wall("WallLeft", {-x, 0.0f}, {kWallThickness, height});
    Wall("WallRight", {x, 0.0f}, {kWallThickness, height});
    GameObject* floor = CreateGameObject("Floor");
    Sprite(floor, "art/dev/floor.svg", {2.0f * kRoomHalfWidth, 2.0f * kRoomHalfHeight},
           SortingLayer::kBackground);
    Label("Simulation", {0.0f, y + 0.55f}, 0.5f);
}

// The left half: a tikkel walking a round that has to go under a wall hanging from the top.
void BuildPatrol() {
    // Spans y from -1.6 to 3.6, flush with the top wall, which leaves a gap of 2 units above the
    // floor's edge at -3.6.
    Wall("Divider", {-3.75f, 1.0f}, {0.4f, 5.2f});
    Label("PathAgent", {-4.4f, -3.2f}, 0.34f);

    GameObject* line = CreateGameObject("PatrolPath");
    auto* path = line->AddComponent<LineRenderer>();
    path->useWorldSpace = true;
    path->width = 0.08f;
    path->SetColor(Color::FromHex(0x7ee081, 0.85f));
    path->sortingLayer = SortingLayer::kDefault;

    GameObject* walker = CreateGameObject("Walker");
    walker->SetLayer(kWalkerLayer);
    walker->transform().SetPosition({-6.2f, 2.8f});
    Sprite(walker, "art/dev/tikkel.svg", {0.9f, 1.0f});
    auto* body = walker->AddComponent<Rigidbody2D>();
    // Gravity would otherwise pull the walker towards the bottom wall, and contacts could spin it.
    body->SetGravityScale(0.0f);
    body->SetFixedRotation(true);
    walker->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    walker->AddComponent<PathAgent>()->maxSpeed = 3.5f;
    auto* patrol = walker->AddComponent<PatrolWalker>();
    // The first leg goes from the upper left to the upper right, so the divider forces a detour
    // below y = -1.6. The third leg runs at y = -2.6 and passes straight under it.
    patrol->round = {{-1.4f, 2.8f}, {-1.4f, -2.6f}, {-6.2f, -2.6f}, {-6.2f, 2.8f}};
    patrol->pathLine = path;
}

// The right half: a tikkel whose rope catches a crate behind a pillar's corner.
GameObject* BuildRope() {
    Wall("Pillar", {4.2f, 0.0f}, {1.2f, 1.2f});
    Label("Rope", {4.2f, -3.2f}, 0.34f);

    GameObject* crate = CreateGameObject("Crate");
    crate->SetLayer(kItemLayer);
    crate->SetTag("ItemPullDrag");
    crate->transform().SetPosition({6.6f, 2.6f});
    crate->AddComponent<BoxCollider2D>()->SetSize({0.7f, 0.7f});
    Sprite(crate, "art/dev/crate.svg", {0.7f, 0.7f});

    GameObject* thrower = CreateGameObject("Thrower");
    thrower->transform().SetPosition({1.6f, 2.6f});
    Sprite(thrower, "art/dev/tikkel.svg", {0.9f, 1.0f});
    auto* rope = thrower->AddComponent<Rope>();
    rope->shootSpeed = 20.0f;
    rope->retractSpeed = 6.0f;
    // The pillar is on the wall layer and the crate on the item layer, so these two masks are how
    // the rope tells them apart.
    rope->wallMask = kWalls;
    rope->landMask = 1u << kItemLayer;
    LineRenderer& line = rope->line();
    line.width = 0.07f;
    line.SetColor(Color::FromHex(0xffd27a));
    line.sortingLayer = SortingLayer::kForeground;
    auto* showcase = thrower->AddComponent<RopeShowcase>();
    showcase->top = {1.6f, 2.6f};
    showcase->bottom = {1.6f, -2.8f};
    showcase->crate = crate;
    return thrower;
}

// Goals far outside the room, and a coin that drifts in and out of view.
void BuildPointers(GameObject* player) {
    Canvas& canvas = UiFactory::CreateCanvas("PointerCanvas", 10);
    // The first three goals lie outside the view, which at 16:9 reaches about 8.8 by 4.95 units
    // from the centre. The Drifter swings out to x = 14 on either side, so it crosses that edge
    // and comes back.
    const struct {
        const char* name;
        const char* icon;
        Vector2 at;
        bool shuttles;
    } goals[] = {
        {"Machine", "art/dev/screen.svg", {22.0f, 3.0f}, false},
        {"Key", "art/dev/coin.svg", {-20.0f, -8.0f}, false},
        {"Exit", "art/dev/diamond.svg", {16.0f, 20.0f}, false},
        {"Drifter", "art/dev/coin.svg", {0.0f, -1.8f}, true},
    };
    for (const auto& goal : goals) {
        GameObject* target = CreateGameObject(goal.name);
        target->transform().SetPosition(goal.at);
        Sprite(target, goal.icon, {0.8f, 0.8f});
        if (goal.shuttles) target->AddComponent<Shuttle>();
        OffscreenPointer& pointer = CreateOffscreenPointer(
            canvas.gameObject(), std::string(goal.name) + "Pointer", {"art/dev/arrow.svg", goal.icon});
        pointer.SetTarget(target);
        pointer.SetDistanceFrom(player);
    }
}

}  // namespace

void RegisterGallerySimulationScene(SceneManager& scenes) {
    scenes.Register("GallerySimulation", [] {
        GameObject* cameraObject = CreateGameObject("Main Camera");
        cameraObject->AddComponent<Camera>()->orthographicSize = kViewHalfSize.y;
        cameraObject->AddComponent<RoomCameraFit>();
        BuildRoom();
        BuildPatrol();
        // Built before the pointers, because they measure their distance from the thrower.
        GameObject* thrower = BuildRope();
        BuildPointers(thrower);
        CreateGameObject("GridScanner")->AddComponent<GridScanner>();
    });
}

}  // namespace tikkel
