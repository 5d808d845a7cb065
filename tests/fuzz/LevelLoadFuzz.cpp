// A night map comes from a file anyone can edit: any bytes must either be refused with an error that
// names the file, or give a level inside the limits the game and levelcheck share, which the checker
// can then walk without overflow.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "LevelChecker.h"
#include "match/level/LevelLimits.h"
#include "match/level/LevelLoader.h"

namespace {

using namespace tikkel;

bool OnMap(const LevelDescription& level, Vector2 p) {
    const float x = static_cast<float>(level.width) / 2.0f + LevelLimits::kMaxReachOutside;
    const float y = static_cast<float>(level.height) / 2.0f + LevelLimits::kMaxReachOutside;
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= x && std::fabs(p.y) <= y;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto level = LevelLoader::Parse(text, "fuzz.tmj", error);
    if (!level) {
        if (error.rfind("fuzz.tmj", 0) != 0) std::abort();
        return 0;
    }
    if (level->width > LevelLimits::kMaxSide || level->height > LevelLimits::kMaxSide) std::abort();
    for (const LevelWall& wall : level->walls) {
        if (wall.outline.size() > LevelLimits::kMaxWallPoints) std::abort();
        // Walls from tile layers are bounded by the layer, not the map.
        if (wall.id != 0)
            for (const Vector2& p : wall.outline)
                if (!OnMap(*level, p)) std::abort();
    }
    // The checker walks every node against every wall: keep each input quick.
    const double work = static_cast<double>(level->width) * level->height * (level->walls.size() + 1);
    if (work < 2e5) LevelChecker::Check(*level);
    return 0;
}
