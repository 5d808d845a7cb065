#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "match/level/LevelDescription.h"

namespace tikkel {

struct LevelReport;

// Draws a level from above into a PNG: walls, furniture and goal objects as labelled, colour-coded
// markers, the free cells faintly and the drawn key positions as gold dots.
class LevelOverview {
public:
    static bool Write(const LevelDescription& level, const LevelReport& report,
                      const std::vector<Vector2>& keys, const std::string& title, const std::string& path,
                      std::string& error);
};

}  // namespace tikkel
