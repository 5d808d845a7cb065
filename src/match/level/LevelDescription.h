#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/types/MissionIngameName.h"
#include "engine/math/Vector2.h"

namespace tikkel {

// What a night map holds, in world units: x to the right, y upwards, the origin at the map's centre
// (one unit is one path-finding node). Lists keep the map's order, which the match rules rely on
// (hole pipe 0 wins ties, mission point i takes random task i, spawn points 0..2 on the race night).
enum class LevelKind { Ordinary, Train, Race };

// An axis-aligned or rotated box, given by its corners as well for overlap tests.
struct LevelBox {
    int id = 0;
    std::string name;
    Vector2 center;
    Vector2 size;
    float rotation = 0.0f;         // degrees, counter-clockwise
    std::vector<Vector2> corners;  // counter-clockwise
};

struct LevelPoint {
    int id = 0;
    std::string name;
    Vector2 position;
};

// A blocking shape tagged "Wall": a box or a polygon, by its outline.
struct LevelWall {
    int id = 0;
    std::vector<Vector2> outline;
};

struct LevelMission {
    LevelBox box;  // the "Mission" trigger
    MissionIngameName missionIngameName = MissionIngameName::None;
    bool randomMission = false;
    bool hide = false;
    std::optional<Vector2> moveToTarget;  // where bots work; the area's centre when not given
};

struct LevelDoor {
    LevelBox box;  // the leaf and its "Door" shape when shut
    bool isVertical = false;
    bool doorModeRun = false;  // opens and shuts on its own
    float delayDoorOpenModeRun = 5.0f;
    float delayDoorCloseModeRun = 5.0f;
    float delayOnStart = 0.0f;
    std::vector<LevelPoint> switches;  // "ItemActivated" switches, hit with the hand tool
};

struct LevelRoom {
    LevelBox box;
    int index = 0;  // the race's room order: 0 holds the start, monsters patrol 1..3
    bool isCheckPoint = false;
    int doorId = 0;  // the door leading on; 0 when none
    int totalCoinRoom = 0;
    int cellSize = 2;
    float viewRadius = 1.0f;
};

// A ranked checkpoint ("TargetPointRank"), named "1", "2", "3" or "finish".
struct LevelCheckpoint {
    LevelBox box;
};

struct LevelDescription {
    std::string source;
    LevelKind kind = LevelKind::Ordinary;
    int width = 0;   // nodes
    int height = 0;  // nodes
    int cellSize = 2;
    float viewRadius = 1.0f;

    std::vector<LevelWall> walls;
    std::vector<LevelBox> cabinets;
    LevelPoint start;
    std::vector<LevelPoint> monsterSpawns;
    std::vector<LevelBox> holePipes;
    std::vector<LevelDoor> doors;
    std::vector<LevelMission> missions;
    std::vector<LevelPoint> machines;
    std::vector<LevelBox> trains;
    std::optional<LevelBox> exit;  // "EndPointTarget": the train night's exit, the race's end target
    std::vector<LevelRoom> rooms;
    std::vector<LevelCheckpoint> checkpoints;

    const LevelDoor* FindDoor(int id) const {
        for (const LevelDoor& door : doors)
            if (door.box.id == id) return &door;
        return nullptr;
    }
};

}  // namespace tikkel
