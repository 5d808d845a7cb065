#include "engine/system/Random.h"

#include <cstdint>

namespace tikkel {
namespace {
// Keeps the cosmetic stream apart from the game's one even though both come from the same seed.
constexpr uint64_t kCosmeticSalt = 0x9e3779b97f4a7c15ull;

struct RandomState {
    uint64_t seed = std::random_device{}();
    std::mt19937_64 generator{seed};
    std::mt19937_64 cosmetic{seed ^ kCosmeticSalt};
};
RandomState& State() {
    static RandomState state;
    return state;
}

// Drawn by rejection rather than through a standard distribution, whose method each standard library
// chooses for itself: the same seed then plays the same night on every platform.
int RangeOf(std::mt19937_64& generator, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive + 1) return minInclusive;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw = generator();
    while (draw >= limit) draw = generator();
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

}  // namespace

void Random::Seed(uint64_t seed) {
    State().seed = seed;
    State().generator.seed(seed);
    State().cosmetic.seed(seed ^ kCosmeticSalt);
}

uint64_t Random::seed() {
    return State().seed;
}

int Random::Range(int minInclusive, int maxExclusive) {
    return RangeOf(State().generator, minInclusive, maxExclusive);
}

int Random::CosmeticRange(int minInclusive, int maxExclusive) {
    return RangeOf(State().cosmetic, minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // 24 random bits give every float step in [0, 1], both ends included.
    return static_cast<float>(State().generator() >> 40) / static_cast<float>((1u << 24) - 1);
}

std::mt19937_64& Random::Generator() {
    return State().generator;
}

}  // namespace tikkel
