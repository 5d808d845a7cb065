#include "engine/system/Random.h"

#include <cstdint>

namespace tikkel {
namespace {
struct RandomState {
    uint64_t seed = std::random_device{}();
    std::mt19937_64 generator{seed};
};
RandomState& State() {
    static RandomState state;
    return state;
}
}  // namespace

void Random::Seed(uint64_t seed) {
    State().seed = seed;
    State().generator.seed(seed);
}

uint64_t Random::seed() {
    return State().seed;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive + 1) return minInclusive;
    // Drawn by rejection rather than through a standard distribution, whose method each standard
    // library chooses for itself: the same seed then plays the same night on every platform.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw = State().generator();
    while (draw >= limit) draw = State().generator();
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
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
