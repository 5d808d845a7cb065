#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "match/level/LevelDescription.h"

namespace tikkel {

// What one level's check found.
struct LevelReport {
    std::vector<std::string> problems;
    std::vector<Vector2> freeCells;
    int keyCandidates = 0;
    int walkableNodes = 0;
    int reachedNodes = 0;

    bool ok() const { return problems.empty(); }
    // One line of figures for the level.
    std::string Summary(const LevelDescription& level) const;
};

// Checks a level against what the nights played on it need.
class LevelChecker {
public:
    static LevelReport Check(const LevelDescription& level);
};

}  // namespace tikkel
