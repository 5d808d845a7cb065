/*
 * Picks key cells by rejection: it draws random cells and keeps those that pass both distance
 * rules, until it has enough or the draw budget is spent. The full candidate list is built only
 * for the failure message.
 */
#include "match/level/KeyPositions.h"

#include <cmath>

#include "engine/system/Format.h"
#include "engine/system/Random.h"

namespace tikkel {

namespace {

float Distance(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

std::vector<Vector2> KeyPositions::Candidates(const std::vector<Vector2>& freeCells, Vector2 start) {
    std::vector<Vector2> result;
    for (const Vector2& cell : freeCells)
        if (Distance(cell, start) > kMinStartDistance) result.push_back(cell);
    return result;
}

bool KeyPositions::IsSpaced(const std::vector<Vector2>& taken, Vector2 position) {
    // The comparison is strict, so a cell exactly 2 units away is accepted. An empty list accepts
    // any position.
    for (const Vector2& other : taken)
        if (Distance(other, position) < kMinSpacing) return false;
    return true;
}

std::optional<std::vector<Vector2>> KeyPositions::Draw(const std::vector<Vector2>& freeCells, Vector2 start,
                                                       std::string& error, int count) {
    std::vector<Vector2> taken;
    // 100 cells allow 6400 draws. With no cells the budget is 0, so the loop never asks for a
    // random element of an empty list.
    const long maxDraws = static_cast<long>(kDrawsPerCell) * static_cast<long>(freeCells.size());
    for (long draw = 0; draw < maxDraws && static_cast<int>(taken.size()) < count; ++draw) {
        const Vector2 cell = GetRandom(freeCells);
        // A cell drawn twice is at distance 0 from itself and fails the spacing test, so no
        // position repeats.
        if (Distance(cell, start) > kMinStartDistance && IsSpaced(taken, cell)) taken.push_back(cell);
    }
    // A partial set is discarded, not returned. The candidate count in the message helps tell a
    // start that rules out too many cells from spacing that does.
    if (static_cast<int>(taken.size()) < count) {
        error = Format("only {0} of {1} key positions found in {2} draws over {3} free cells ({4} of them more than "
                       "{5} units from the start)",
                       taken.size(), count, maxDraws, freeCells.size(), Candidates(freeCells, start).size(),
                       kMinStartDistance);
        return std::nullopt;
    }
    return taken;
}

}  // namespace tikkel
