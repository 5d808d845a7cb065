#pragma once

#include <string>
#include <vector>

#include "engine/pathfinding/GridPoint.h"

namespace tikkel {

struct MovingAiMap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> walkable;  // row by row, 1 where '.', 'G' or 'S'
};

struct MovingAiQuery {
    GridPoint start;
    GridPoint goal;
    double optimalLength = 0.0;
};

struct MovingAiScenario {
    std::string mapName;  // as the file gives it, such as "maps/dao/arena.map"
    std::vector<MovingAiQuery> queries;
};

// Readers of the Moving AI benchmark formats; false with a message naming the file and line on bad input.
bool ReadMovingAiMap(const std::string& path, MovingAiMap& map, std::string& error);
bool ReadMovingAiScenario(const std::string& path, MovingAiScenario& scenario, std::string& error);
// The map a scenario names, looked up by its file name beside the scenario file.
std::string MapPathBeside(const std::string& scenarioPath, const std::string& mapName);

}  // namespace tikkel
