/*
 * Picks random points by rejection: Draw pulls entries at random and keeps one only when it is far
 * enough from a given point and from those already kept. DrawKeys and DrawCoins wrap it and
 * succeed only with exactly the count asked for; otherwise they fill the error text and return
 * nullopt.
 */
#include "match/level/SpacedPositions.h"

#include <cmath>

#include "engine/system/Format.h"
#include "engine/system/Random.h"

namespace tikkel {

namespace {

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// The test is strict, as in Draw, so a cell exactly 8 units away is left out of both.
std::vector<Vector2> SpacedPositions::KeyCandidates(const std::vector<Vector2>& freeCells, Vector2 start) {
    std::vector<Vector2> result;
    for (const Vector2& cell : freeCells)
        if (Distance(cell, start) > kMinStartDistance) result.push_back(cell);
    return result;
}

// Exactly 2 units apart still passes, and so does an empty list. A point already taken is at
// distance 0 and fails, which keeps Draw from returning it twice.
bool SpacedPositions::IsSpaced(const std::vector<Vector2>& taken, Vector2 position) {
    for (const Vector2& other : taken)
        if (Distance(other, position) < kMinSpacing) return false;
    return true;
}

std::vector<Vector2> SpacedPositions::Draw(const std::vector<Vector2>& points, int count, Vector2 awayFrom,
                                           float minDistance) {
    std::vector<Vector2> taken;
    // Fifty points allow 3200 draws. An empty list allows none, so GetRandom is not reached
    // without points.
    const long maxDraws = static_cast<long>(kDrawsPerPoint) * static_cast<long>(points.size());
    for (long draw = 0; draw < maxDraws && static_cast<int>(taken.size()) < count; ++draw) {
        const Vector2 point = GetRandom(points);
        // A kept point is never given back, so early picks can block later ones and leave the
        // result short.
        if (Distance(point, awayFrom) > minDistance && IsSpaced(taken, point)) taken.push_back(point);
    }
    return taken;
}

std::optional<std::vector<Vector2>> SpacedPositions::DrawKeys(const std::vector<Vector2>& freeCells,
                                                              Vector2 start, std::string& error, int count) {
    std::vector<Vector2> taken = Draw(freeCells, count, start, kMinStartDistance);
    if (static_cast<int>(taken.size()) == count) return taken;
    error = Format(
        "only {0} of {1} key positions found in {2} draws over {3} free cells ({4} of them more than "
        "{5} units from the start)",
        taken.size(), count, kDrawsPerPoint * static_cast<long>(freeCells.size()), freeCells.size(),
        KeyCandidates(freeCells, start).size(), kMinStartDistance);
    return std::nullopt;
}

std::optional<std::vector<Vector2>> SpacedPositions::DrawCoins(const std::vector<Vector2>& roomPoints,
                                                               int count, std::string& error) {
    // Any point counts: the distance test against a point nothing can be closer than -1 to always passes.
    std::vector<Vector2> taken = count > 0 ? Draw(roomPoints, count, {}, -1.0f) : std::vector<Vector2>{};
    // A count of 0 succeeds with an empty list; a negative count gets the same list but fails
    // here.
    if (static_cast<int>(taken.size()) == count) return taken;
    error = Format("only {0} of {1} coin positions found in {2} draws over {3} walking points", taken.size(),
                   count, kDrawsPerPoint * static_cast<long>(roomPoints.size()), roomPoints.size());
    return std::nullopt;
}

}  // namespace tikkel
