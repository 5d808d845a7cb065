#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace tikkel {

// Random positions kept at least 2 units apart: the key positions of the key night (free cells more
// than 8 units from the start point) and the coin positions of a race room (its walking points).
// Every draw is bounded, so a level short of room fails with a message instead of drawing forever.
class SpacedPositions {
public:
    static constexpr int kKeyCount = 10;
    static constexpr float kMinStartDistance = 8.0f;
    static constexpr float kMinSpacing = 2.0f;
    // Draws allowed per candidate point before giving up; far more than a level with room needs.
    static constexpr int kDrawsPerPoint = 64;

    // Both use the game's random generator.
    static std::optional<std::vector<Vector2>> DrawKeys(const std::vector<Vector2>& freeCells, Vector2 start,
                                                        std::string& error, int count = kKeyCount);
    static std::optional<std::vector<Vector2>> DrawCoins(const std::vector<Vector2>& roomPoints, int count,
                                                         std::string& error);
    // The cells far enough from the start for a key.
    static std::vector<Vector2> KeyCandidates(const std::vector<Vector2>& freeCells, Vector2 start);
    // Whether no position already taken lies closer than the spacing.
    static bool IsSpaced(const std::vector<Vector2>& taken, Vector2 position);

private:
    static std::vector<Vector2> Draw(const std::vector<Vector2>& points, int count, Vector2 awayFrom,
                                     float minDistance);
};

}  // namespace tikkel
