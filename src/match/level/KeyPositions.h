#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace tikkel {

// Draws the key positions of the key night: random free cells more than 8 units from the start
// point and no closer than 2 units to one already taken. The draw is bounded, so a level short of
// such cells fails with a message instead of drawing forever.
class KeyPositions {
public:
    static constexpr int kCount = 10;
    static constexpr float kMinStartDistance = 8.0f;
    static constexpr float kMinSpacing = 2.0f;
    // Draws allowed per cell before giving up; far more than a level with room for the keys needs.
    static constexpr int kDrawsPerCell = 64;

    // Uses the game's random generator.
    static std::optional<std::vector<Vector2>> Draw(const std::vector<Vector2>& freeCells, Vector2 start,
                                                    std::string& error, int count = kCount);
    // The cells far enough from the start for a key.
    static std::vector<Vector2> Candidates(const std::vector<Vector2>& freeCells, Vector2 start);
    // Whether no position already taken lies closer than the spacing.
    static bool IsSpaced(const std::vector<Vector2>& taken, Vector2 position);
};

}  // namespace tikkel
