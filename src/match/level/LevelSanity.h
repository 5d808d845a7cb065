#pragma once

#include <string>
#include <vector>

#include "match/level/LevelDescription.h"

namespace tikkel {

// Objects a night cannot use, found in a level that otherwise reads well: anything outside the map, a
// door that nothing can open (no switch, no timer) and a mission point whose bots' working spot lies
// outside its own area. The night is played without them; each is reported with the level's file and
// the object's id, as the level checker reports them.
class LevelSanity {
public:
    // Removes those objects from the level and says why, one line each.
    static std::vector<std::string> LeaveOutUnplayable(LevelDescription& level);
    static bool Inside(const LevelDescription& level, Vector2 point);
    static bool InsideBox(const LevelBox& box, Vector2 point);
};

}  // namespace tikkel
