/*
 * Turns a level description into scene objects under one root and gives the LevelController
 * references to those the match works with. RegisterNightLevels registers a builder for each night
 * level; when run, it loads the description if needed and passes it to Build. Build first drops
 * what cannot be played from its own copy, then runs one helper per kind of object. The helpers
 * share the small factories at the top and add to the controller's lists, so the controller must
 * exist before them. Doors come before rooms, because rooms find their door by id.
 */
#include "match/build/LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/GameData.h"
#include "data/catalogues/ItemsIngameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/DarknessLayer.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Log.h"
#include "engine/text/WorldText.h"
#include "match/LevelController.h"
#include "match/MatchLayers.h"
#include "match/build/DepthSorted.h"
#include "match/build/FloorPainter.h"
#include "match/build/MatchPrefabs.h"
#include "match/build/WallPainter.h"
#include "match/level/LevelGeometry.h"
#include "match/level/LevelGrid.h"
#include "match/level/LevelLoader.h"
#include "match/level/LevelSanity.h"
#include "match/ui/NameLabels.h"
#include "match/world/ActivatedDoor.h"
#include "match/world/CabinetItem.h"
#include "match/world/DoorObject.h"
#include "match/world/HolepipeControl.h"
#include "match/world/MissionInGameController.h"
#include "match/world/RoomControl.h"
#include "match/world/TargetKeyLevel.h"
#include "match/world/TargetMoveEndLevel.h"
#include "match/world/TrainCar.h"

namespace tikkel {
namespace {

constexpr Color kLampWarm = Color::FromHex(0xffd27a);
constexpr Color kScreenGlow = Color::FromHex(0x6ff0e0);
constexpr Color kExitGreen = Color::FromHex(0x7ee081);
constexpr Color kHoleRed = Color::FromHex(0xff6b6b);
// Distance between neighbouring lamps of the lattice; the first one hangs half of this in from the
// level's edge.
constexpr float kLampSpacing = 10.0f;
// The night over the level: deep enough for the lamp pools to matter, light enough to read the walls.
constexpr Color kNight = Color::FromHex(0x231c58, 0.86f);

// `at` is in level coordinates, not an offset from the parent: a cabinet and the area inside it
// are both given box.center. A rotation of 0 is not applied at all, so the object keeps the one it
// was created with.
GameObject* Child(GameObject& parent, std::string name, Vector2 at = {}, float rotation = 0.0f) {
    GameObject* object = CreateGameObject(std::move(name), &parent);
    object->transform().SetPosition(at);
    if (rotation != 0.0f) object->transform().SetRotation(rotation);
    return object;
}

// Returns the component so that callers can tint it, flip it or store it in a controller. `order`
// settles what lies on top within one layer, as with delivered pieces at 6 over their outlines at
// 5.
SpriteRenderer* Sprite(GameObject& object, const char* path, Vector2 size, int layer = SortingLayer::kDefault,
                       int order = 0) {
    auto* sprite = object.AddComponent<SpriteRenderer>();
    sprite->sprite = path;
    sprite->size = size;
    sprite->sortingLayer = layer;
    sprite->sortingOrder = order;
    return sprite;
}

void Light(GameObject& object, float radius, Color color, float intensity = 1.0f) {
    auto* light = object.AddComponent<Light2D>();
    light->radius = radius;
    light->color = color;
    light->intensity = intensity;
}

// Solid shapes of the level never move: one static body each.
void MakeStatic(GameObject& object) {
    object.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
}

// With `trigger` set the box marks an area to be entered, such as a mission or checkpoint; without
// it the box is solid, as for cabinets, doors and train cars.
BoxCollider2D* Box(GameObject& object, Vector2 size, bool trigger) {
    auto* box = object.AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
}

// The object's name is the explicit `name` if given, else the box's own name, else the tag. The
// exit passes "targetMoveEnd", which therefore wins over whatever the level calls its box.
GameObject* Tagged(GameObject& parent, const LevelBox& box, const char* tag, int layer,
                   std::string name = {}) {
    GameObject* object =
        Child(parent, name.empty() ? (box.name.empty() ? std::string(tag) : box.name) : std::move(name),
              box.center, box.rotation);
    object->SetTag(tag);
    object->SetLayer(layer);
    return object;
}

void BuildWalls(const LevelDescription& level, GameObject& root) {
    GameObject* walls = Child(root, "Walls");
    for (const LevelWall& wall : level.walls) {
        // Fewer than three points enclose no area, so there is neither a shape to collide with nor
        // one to paint.
        if (wall.outline.size() < 3) continue;
        const auto [low, high] = LevelGeometry::Bounds(wall.outline);
        // The object sits at the middle of the outline's bounds, and collider and painter get
        // points relative to it. With bounds from (2,1) to (6,3) the centre is (4,2), and the
        // corner (2,1) becomes (-2,-1).
        const Vector2 centre = (low + high) * 0.5f;
        GameObject* object = Child(*walls, "Wall_" + std::to_string(wall.id), centre);
        object->SetTag("Wall");
        object->SetLayer(MatchLayers::kWall);
        MakeStatic(*object);
        std::vector<Vector2> local;
        for (Vector2 p : wall.outline) local.push_back(p - centre);
        if (LevelGeometry::IsAxisAlignedBox(wall.outline))
            Box(*object, high - low, false);
        else
            object->AddComponent<PolygonCollider2D>()->SetPoints(local);
        auto* painter = object->AddComponent<WallPainter>();
        // The points are moved only here, after the polygon collider has had its use of them;
        // moving them earlier would leave it an empty outline.
        painter->outline = std::move(local);
        // Among the characters, by its bottom edge: it hides whoever stands behind it.
        painter->sortingLayer = SortingLayer::kCharacters;
        // Set once and without a DepthSorted component, since a wall stays where it is. A bottom
        // edge at y = -3 gives 24 and one at y = 2 gives -16, so the lower wall is drawn later.
        // Using the same Order as the characters keeps both on one scale.
        painter->sortingOrder = DepthSorted::Order(low.y);
    }
}

void BuildFloor(const LevelDescription& level, GameObject& root) {
    GameObject* floor = Child(root, "Floor");
    auto* painter = floor->AddComponent<FloorPainter>();
    // The painter centres this size on its object, which stands at the origin, so level
    // coordinates run from minus half to plus half of the width and height.
    painter->size = {static_cast<float>(level.width), static_cast<float>(level.height)};
    painter->sortingLayer = SortingLayer::kBackground;
    GameObject* darkness = Child(root, "Darkness");
    darkness->AddComponent<DarknessLayer>()->SetColor(kNight);
    // Ceiling lamps on a lattice, wherever one hangs clear of the walls.
    GameObject* lamps = Child(root, "Lamps");
    const float halfW = level.width * 0.5f, halfH = level.height * 0.5f;
    // Steps over lattice points centred on the origin: a width of 40 gives x = -15, -5, 5 and 15.
    // A point that is blocked within 1.5 units gets no lamp, and none is moved to make up for it.
    for (float x = -halfW + kLampSpacing * 0.5f; x < halfW; x += kLampSpacing)
        for (float y = -halfH + kLampSpacing * 0.5f; y < halfH; y += kLampSpacing)
            if (!LevelGrid::IsBlocked(level, {x, y}, 1.5f))
                Light(*Child(*lamps, "Lamp", {x, y}), 6.0f, kLampWarm, 0.8f);
}

// Round a cabinet, this far out, a character stands close enough to hide in it.
constexpr float kCabinetReach = 0.9f;

void BuildCabinets(const LevelDescription& level, GameObject& root) {
    GameObject* cabinets = Child(root, "Cabinets");
    for (const LevelBox& box : level.cabinets) {
        GameObject* object = Tagged(*cabinets, box, "Cabinet", MatchLayers::kCabinet);
        MakeStatic(*object);
        auto* cabinet = object->AddComponent<CabinetItem>();
        // This box is solid and keeps characters out of the cabinet itself; the larger trigger
        // built below is what they can step into.
        cabinet->mybox = Box(*object, box.size, false);
        cabinet->sprDisplay = Sprite(*object, "art/level/cabinet.svg", box.size, SortingLayer::kDefault, 12);
        GameObject* area = Child(*object, "CabinetArea", box.center, box.rotation);
        // The area has the same tag as the cabinet, so the tag alone does not tell them apart. The
        // layer does: kGoal for the area, kCabinet for the solid body.
        area->SetTag("Cabinet");
        area->SetLayer(MatchLayers::kGoal);
        // The reach is added on both sides of each axis, hence the doubling: a 1 by 2 cabinet gets
        // a 2.8 by 3.8 area.
        Box(*area, box.size + Vector2{kCabinetReach, kCabinetReach} * 2.0f, true);
    }
}

// The door's extent in the world, whatever its rotation: what the path-finding grid looks at again.
Vector2 WorldExtent(const LevelBox& box) {
    // Without corners there is nothing to measure, and the box's own size stands in, which ignores
    // rotation. With them, a 4 by 1 door turned by 90 degrees yields 1 by 4.
    if (box.corners.empty()) return box.size;
    const auto [low, high] = LevelGeometry::Bounds(box.corners);
    return high - low;
}

void BuildDoors(const LevelDescription& level, GameObject& root,
                std::vector<std::pair<int, Ref<DoorObject>>>& byId) {
    // Besides building the doors, this fills `byId` with each door's level id and component, which
    // BuildRooms needs later.
    GameObject* doors = Child(root, "Doors");
    for (const LevelDoor& door : level.doors) {
        GameObject* object = Tagged(*doors, door.box, "Door", MatchLayers::kDoor);
        MakeStatic(*object);
        auto* control = object->AddComponent<DoorObject>();
        control->myBox = Box(*object, door.box.size, false);
        // The collider takes the door's own size because it turns with the object, while blockSize
        // has to be the extent along the world's axes.
        control->blockSize = WorldExtent(door.box);
        control->isVertical = door.isVertical;
        control->doorModeRun = door.doorModeRun;
        control->delayDoorOpenModeRun = door.delayDoorOpenModeRun;
        control->delayDoorCloseModeRun = door.delayDoorCloseModeRun;
        control->delayOnStart = door.delayOnStart;
        // The leaf picture lies along the door's long side, and opens by sliding that way into the wall.
        GameObject* leaf =
            Child(*object, "door", door.box.center, door.box.rotation + (door.isVertical ? 90.0f : 0.0f));
        // The picture is drawn lengthwise, so a vertical door swaps its sides and the leaf is
        // turned by 90 degrees to match: a 1 by 4 door gets a 4 by 1 picture that covers 1 by 4
        // again.
        const Vector2 along = door.isVertical ? Vector2{door.box.size.y, door.box.size.x} : door.box.size;
        Sprite(*leaf, "art/level/door.svg", along, SortingLayer::kDefault, 11);
        control->door = leaf;
        // Read after the leaf has been placed, and local to the door object, so both end points of
        // the slide are in the door's own axes.
        control->point1 = leaf->transform().localPosition();
        // One full length along the longer side: a 1 by 4 door slides by (0,4). A square door
        // counts as wide and slides along x.
        control->point2 =
            control->point1 + (door.box.size.x >= door.box.size.y ? Vector2{door.box.size.x, 0.0f}
                                                                  : Vector2{0.0f, door.box.size.y});
        for (const LevelPoint& point : door.switches) {
            GameObject* lever = Child(*object, "Switch", point.position);
            lever->SetTag("ItemActivated");
            lever->SetLayer(MatchLayers::kGoal);
            lever->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
            lever->GetComponent<CircleCollider2D>()->SetTrigger(true);
            // Lever and door know each other: the lever holds the door it works, and the door
            // holds the picture of each of its levers.
            lever->AddComponent<ActivatedDoor>()->door = control;
            control->switchDoor.emplace_back(
                Sprite(*lever, "art/level/switch.svg", {0.9f, 0.9f}, SortingLayer::kDefault, 13));
        }
        // Only doors with doorModeRun get a warning strip and a countdown; for the others `line`
        // and `timeOpenTxt` are not set here, so code using them must allow for that.
        if (door.doorModeRun) {
            GameObject* warning = Child(*object, "line", door.box.center, door.box.rotation);
            const float length = std::max(door.box.size.x, door.box.size.y);
            // The strip is half a unit thick and runs along the longer side: a 1 by 4 door gets
            // 0.5 by 4.
            const bool wide = door.box.size.x >= door.box.size.y;
            control->line =
                Sprite(*warning, "art/level/door_warning.svg",
                       wide ? Vector2{length, 0.5f} : Vector2{0.5f, length}, SortingLayer::kWorldOverlay);
            GameObject* count = Child(*object, "timeOpenTxt", door.box.center + Vector2{0.0f, 1.2f});
            auto* text = count->AddComponent<WorldText>();
            text->worldFontSize = 0.8f;
            text->boxSize = {2.0f, 1.0f};
            text->style.align = TextAlign::Center;
            text->style.verticalAlign = TextVerticalAlign::Middle;
            text->style.color = Color::FromHex(0xffd23c);
            text->sortingLayer = SortingLayer::kWorldOverlay;
            control->timeOpenTxt = text;
        }
        byId.emplace_back(door.box.id, control);
    }
}

void BuildHolePipes(const LevelDescription& level, GameObject& root, LevelController& controller) {
    GameObject* holes = Child(root, "Holepipes");
    for (const LevelBox& box : level.holePipes) {
        GameObject* object = Tagged(*holes, box, "Holepipe", MatchLayers::kGoal);
        // The trigger fits inside the shorter side while the picture spans the longer one: a 2 by
        // 3 box gives a radius of 1 and a picture of 3 by 3.
        object->AddComponent<CircleCollider2D>()->SetRadius(std::min(box.size.x, box.size.y) * 0.5f);
        object->GetComponent<CircleCollider2D>()->SetTrigger(true);
        auto* hole = object->AddComponent<HolepipeControl>();
        const float d = std::max(box.size.x, box.size.y);
        // The first picture comes from the component's own closeState, so the HolepipeControl has
        // to be added before the sprite.
        hole->holepipe = Sprite(*object, hole->closeState.c_str(), {d, d}, SortingLayer::kDefault, 5);
        Light(*object, d * 1.2f, kHoleRed, 0.35f);
        // Stands 0.6 above the upper edge of the picture, with the arrow flipped vertically. It
        // starts inactive, and the hole keeps a reference through which it can be shown.
        GameObject* marker = Child(*object, "wayholepoint", box.center + Vector2{0.0f, d * 0.5f + 0.6f});
        Sprite(*marker, "art/dev/arrow.svg", {0.8f, 0.8f}, SortingLayer::kWorldOverlay)->flipY = true;
        marker->SetActive(false);
        hole->wayholepoint = marker;
        controller.holepipelist.emplace_back(hole);
    }
}

void BuildMissions(const LevelDescription& level, GameObject& root, LevelController& controller) {
    GameObject* missions = Child(root, "Missions");
    for (const LevelMission& mission : level.missions) {
        GameObject* object = Tagged(*missions, mission.box, "Mission", MatchLayers::kGoal);
        auto* point = object->AddComponent<MissionInGameController>();
        // The trigger covers the whole mission box, even where the picture below is smaller.
        point->myBox = Box(*object, mission.box.size, true);
        point->missionIngameName = mission.missionIngameName;
        point->randomMission = mission.randomMission;
        point->hide = mission.hide;
        // A mission without a target of its own uses the middle of its box.
        point->moveToTarget = mission.moveToTarget.value_or(mission.box.center);
        // The picture is a square that fits the box and is capped at 2.4: a 3 by 2 box gives 2, a
        // 5 by 4 box gives 2.4.
        const float side = std::min({mission.box.size.x, mission.box.size.y, 2.4f});
        GameObject* picture = Child(*object, "missionSprite", mission.box.center);
        point->missionSprite =
            Sprite(*picture, "art/level/mission.svg", {side, side}, SortingLayer::kDefault, 14);
        Light(*object, 4.5f, kScreenGlow, 0.8f);
        controller.listMissionIngame.emplace_back(point);
    }
}

// Round the delivery pad, this far out, the night's picture is laid piece by piece.
constexpr float kPictureRing = 2.35f;
// Pieces 60 degrees apart on the ring have centres 2.35 apart, the same as the ring's radius, so
// this size leaves a gap between neighbours.
constexpr float kPieceSize = 1.15f;
// Half the width of the 3.2-unit start picture, so the trigger circle just spans it.
constexpr float kDeliveryRadius = 1.6f;

// One picture per key set: the dim outline of every piece, and the pieces that delivered keys show.
void BuildDeliveryPicture(GameObject& start, Vector2 centre, TargetKeyLevel& point) {
    const GameData* data = GameData::I();
    const ItemsIngameData* items = data ? data->itemsIngameData : nullptr;
    // Without the item catalogue no picture is built: the point's target is not set here and
    // listPartPar gets no entries.
    if (!items) return;
    GameObject* target = Child(start, "target", centre);
    point.target = target;
    for (size_t set = 0; set < items->listItemIngame.size(); ++set) {
        const ItemsIngame& pictures = items->listItemIngame[set];
        // The name counts from 1, while the picture's place in listPartPar counts from 0 like the
        // key set.
        GameObject* picture = Child(*target, "picture_" + std::to_string(set + 1), centre);
        for (size_t i = 0; i < pictures.items.size(); ++i) {
            // The first piece at the top, the others clockwise.
            const float angle = (90.0f - 60.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
            // Piece 0 is at 90 degrees, straight up at (0, 2.35) from the centre, and piece 1 at
            // 30 degrees, about (2.04, 1.18). Six pieces close the ring; a seventh would land on
            // the first.
            const Vector2 at = centre + Vector2{std::cos(angle), std::sin(angle)} * kPictureRing;
            // The outline list may be shorter than the item list; a piece beyond its end is still
            // built, just without an outline.
            if (i < pictures.itemsWhite.size()) {
                SpriteRenderer* outline = Sprite(*Child(*picture, "outline_" + std::to_string(i), at),
                                                 pictures.itemsWhite[i].c_str(), {kPieceSize, kPieceSize},
                                                 SortingLayer::kDefault, 5);
                outline->SetColor(Color(0.55f, 0.5f, 0.8f, 0.45f));
            }
            GameObject* piece = Child(*picture, "piece_" + std::to_string(i), at);
            Sprite(*piece, pictures.items[i].c_str(), {kPieceSize, kPieceSize}, SortingLayer::kDefault, 6);
            // Hidden at first, so only the outline shows until the piece is switched on.
            piece->SetActive(false);
        }
        // Added for each set, even one with no pieces, so that an index into this list stays equal
        // to the key set's index.
        point.listPartPar.emplace_back(picture);
    }
}

void BuildStartPoint(const LevelDescription& level, GameObject& root, LevelController& controller) {
    const Vector2 centre = level.start.position;
    GameObject* start = Child(root, "startPoint", centre);
    start->SetLayer(MatchLayers::kGoal);
    Sprite(*start, "art/level/start.svg", {3.2f, 3.2f}, SortingLayer::kDefault, 4);
    Light(*start, 8.0f, kLampWarm, 1.0f);
    auto* pad = start->AddComponent<CircleCollider2D>();
    pad->SetRadius(kDeliveryRadius);
    pad->SetTrigger(true);
    auto* point = start->AddComponent<TargetKeyLevel>();
    controller.startPoint = point;
    // Runs after the TargetKeyLevel exists, because the picture's parts are stored in it.
    BuildDeliveryPicture(*start, centre, *point);

    auto* burst = Child(*start, "collect", centre)->AddComponent<ParticleBurst>();
    // Nothing bursts when the level appears; the effect waits in `collect` for the point to fire
    // it.
    burst->burstOnStart = false;
    burst->count = 28;
    burst->size = 0.28f;
    burst->lifetime = 0.8f;
    burst->gravity = {0.0f, -4.0f};
    burst->SetColor(Color::FromHex(0xffd23c));
    burst->endColor = Color::FromHex(0xfff4e0, 0.0f);
    burst->sortingLayer = SortingLayer::kWorldOverlay;
    point->collect = burst;

    GameObject* win = Child(*start, "vfx_winstartpoint", centre);
    auto* sparkle = win->AddComponent<ParticleBurst>();
    sparkle->count = 40;
    sparkle->loopBurst = true;
    sparkle->speedMin = 3.0f;
    sparkle->speedMax = 7.0f;
    sparkle->size = 0.3f;
    sparkle->SetColor(Color::FromHex(0xffd23c));
    sparkle->endColor = Color::FromHex(0xff6b6b, 0.0f);
    sparkle->sortingLayer = SortingLayer::kWorldOverlay;
    // A child of the win effect, so the single SetActive below hides icon and sparkle together,
    // and activating the effect shows both.
    GameObject* icon = Child(*win, "spr_iconwin", centre + Vector2{0.0f, 0.6f});
    point->spr_iconwin = Sprite(*icon, "art/level/key.svg", {3.6f, 3.6f}, SortingLayer::kWorldOverlay, 2);
    win->SetActive(false);
    point->vfx_winstartpoint = win;
}

void BuildPoints(const LevelDescription& level, GameObject& root, LevelController& controller) {
    BuildStartPoint(level, root, controller);

    GameObject* spawns = Child(root, "posInstanceBossPlushor");
    for (const LevelPoint& point : level.monsterSpawns) {
        GameObject* spawn = Child(*spawns, "MonsterSpawn", point.position);
        Sprite(*spawn, "art/level/spawn.svg", {3.0f, 3.0f}, SortingLayer::kDefault, 3);
        controller.posInstanceBossPlushor.emplace_back(spawn);
    }
    GameObject* machines = Child(root, "posInstanceMachine");
    for (const LevelPoint& point : level.machines) {
        // Only the place is made here; the machine itself comes from the template that Build loads
        // into the controller.
        GameObject* spot = Child(*machines, "MachinePosition", point.position);
        controller.posInstanceMachine.emplace_back(spot);
    }
    // A level may have no exit. If it has one, the trigger, picture and light are built for each
    // kind of level, but targetMoveEnd is set just for train and race nights, so other code must
    // expect it to be unset.
    if (level.exit) {
        GameObject* exit = Tagged(root, *level.exit, "EndPointTarget", MatchLayers::kGoal, "targetMoveEnd");
        Box(*exit, level.exit->size, true);
        const float side = std::min(level.exit->size.x, level.exit->size.y);
        Sprite(*exit, "art/level/exit.svg", {side, side}, SortingLayer::kDefault, 6);
        Light(*exit, 6.0f, kExitGreen, 0.9f);
        // The train night's exit opens once the machines are done; the race's is where the runners head.
        if (level.kind == LevelKind::Train || level.kind == LevelKind::Race)
            controller.targetMoveEnd = exit->AddComponent<TargetMoveEndLevel>();
    }
    GameObject* checkpoints = Child(root, "Checkpoints");
    for (const LevelCheckpoint& checkpoint : level.checkpoints) {
        GameObject* object = Tagged(*checkpoints, checkpoint.box, "TargetPointRank", MatchLayers::kGoal);
        Box(*object, checkpoint.box.size, true);
        Sprite(*object, "art/level/checkpoint.svg", {2.2f, 2.2f}, SortingLayer::kDefault, 6);
        // The light sits on a child that starts inactive, so a checkpoint can be lit by activating
        // that one object.
        GameObject* reached = Child(*object, "Reached", checkpoint.box.center);
        Light(*reached, 5.0f, kLampWarm, 0.9f);
        reached->SetActive(false);
    }
    GameObject* trains = Child(root, "Train");
    for (const LevelBox& box : level.trains) {
        GameObject* car = Child(*trains, "TrainCar", box.center, box.rotation);
        MakeStatic(*car);
        Box(*car, box.size, false);
        // The car's picture runs along its length, whichever way the track does.
        const bool upright = box.size.y > box.size.x;
        // Same swap as for the door leaf: a 3 by 12 car gets a 12 by 3 picture turned by 90
        // degrees. The turn is on a child, so the collider on the car keeps the box's own
        // rotation.
        GameObject* body = Child(*car, "Body", box.center, box.rotation + (upright ? 90.0f : 0.0f));
        Sprite(*body, "art/level/train.svg", upright ? Vector2{box.size.y, box.size.x} : box.size,
               SortingLayer::kDefault, 12);
        controller.listTrainAnimator.emplace_back(car->AddComponent<TrainCar>());
    }
}

void BuildRooms(const LevelDescription& level, GameObject& root, LevelController& controller,
                const std::vector<std::pair<int, Ref<DoorObject>>>& doors) {
    GameObject* rooms = Child(root, "Rooms");
    for (const LevelRoom& room : level.rooms) {
        GameObject* object = Child(*rooms, "Room_" + std::to_string(room.index), room.box.center);
        auto* control = object->AddComponent<RoomControl>();
        control->index = room.index;
        control->isCheckPoint = room.isCheckPoint;
        control->totalCoinRoom = room.totalCoinRoom;
        control->listPosRoom = LevelGrid::RoomPoints(level, room);
        // Goes through all doors without stopping, so if two share the id the later one is kept.
        // If none matches, doorRoom is left as it was.
        for (const auto& [id, door] : doors)
            if (id == room.doorId) control->doorRoom = door;
        controller.listRoomcontrol.emplace_back(control);
    }
}

}  // namespace

void LevelBuilder::Build(const LevelDescription& read, GameObject& root) {
    // What the night cannot use is left out, and said so; the rest is played.
    LevelDescription level = read;
    // Edits the local copy and not `read`, and must come before the builders, which take
    // everything from that copy.
    for (const std::string& report : LevelSanity::LeaveOutUnplayable(level)) Log::Warning(report);
    MatchLayers::Define();
    // Has to precede the two Resources::Load calls below, which fetch the marker and machine
    // prefabs by name.
    MatchPrefabs::Register();
    auto* controller = root.AddComponent<LevelController>();
    root.AddComponent<NameLabels>();
    controller->gridWidth = level.width;
    controller->gridDepth = level.height;
    controller->cellSize = level.cellSize;
    controller->viewRadius = level.viewRadius;
    controller->template_TargetCharAI = Resources::Load(MatchPrefabs::kTargetMarker);
    controller->machine_template = Resources::Load(MatchPrefabs::kMachine);

    BuildFloor(level, root);
    BuildWalls(level, root);
    BuildCabinets(level, root);
    // Lives only for this call: BuildDoors fills it and BuildRooms reads it.
    std::vector<std::pair<int, Ref<DoorObject>>> doors;
    BuildDoors(level, root, doors);
    BuildHolePipes(level, root, *controller);
    BuildMissions(level, root, *controller);
    BuildPoints(level, root, *controller);
    BuildRooms(level, root, *controller, doors);

    // Empty objects at the origin under the level's root, so whatever is parented to them belongs
    // to the level's own hierarchy.
    controller->key_point = Child(root, "key_point");
    controller->character_point = Child(root, "character_point");
    controller->targetchar_point = Child(root, "targetchar_point");
    controller->boss_point = Child(root, "boss_point");
    controller->pointMachine = Child(root, "pointMachine");
}

void LevelBuilder::RegisterNightLevels() {
    for (const std::string& resource : LevelLoader::NightLevelResources()) {
        // A name that is already registered is kept, so building the scene again neither replaces
        // the builder nor loses the description it has cached.
        if (Resources::Exists(resource)) continue;
        // Read once, then shared by every copy made in this run.
        auto cached = std::make_shared<std::optional<LevelDescription>>();
        // Both captures are by value: the builder outlives this loop, and the shared pointer keeps
        // the cache alive with it. No file is read until the resource is first built.
        Resources::Register(resource, [resource, cached](GameObject& root) {
            if (!*cached) {
                std::string error;
                *cached = LevelLoader::LoadResource(resource, error);
                // A failed read leaves the cache empty and the root without a LevelController; the
                // next copy tries to load again.
                if (!*cached) {
                    Log::Error(error);
                    return;
                }
            }
            // Build takes the cached description by const reference and trims its own copy, so
            // each later copy starts from the level as it was read.
            Build(**cached, root);
        });
    }
}

}  // namespace tikkel
