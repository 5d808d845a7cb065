#pragma once

namespace tikkel {

class GameObject;
struct LevelDescription;

// Turns a level description into the level's scene objects under `root`: walls and cabinets as static
// colliders, doors and their switches, hole pipes, mission points, machine positions, the start point,
// the exit, checkpoints, rooms and the train, drawn on a carpeted floor in the night's darkness with
// lamp pools, and a LevelController on the root wired to all of them.
class LevelBuilder {
public:
    static void Build(const LevelDescription& level, GameObject& root);
    // "Levels/Level_N" for every night level, each read from its map when first made.
    static void RegisterNightLevels();
};

}  // namespace tikkel
