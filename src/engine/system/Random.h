#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace tikkel {

// The one game-wide random generator; --seed makes a run reproducible.
class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t seed();
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
    static std::mt19937_64& Generator();
    // Range drawn from a second generator, seeded with the first, for picks that change only what is
    // heard or seen (which variant of a sound plays): however many of those a run makes, a seed plays
    // the same game.
    static int CosmeticRange(int minInclusive, int maxExclusive);
};

// A uniformly random element, or the element type's default for an empty collection.
template <class Collection>
auto GetRandom(const Collection& collection) -> typename Collection::value_type {
    const auto size = static_cast<int>(std::size(collection));
    if (size == 0) return {};
    return *std::next(std::begin(collection), Random::Range(0, size));
}

// GetRandom for a pick that changes only what is heard or seen.
template <class Collection>
auto GetCosmeticRandom(const Collection& collection) -> typename Collection::value_type {
    const auto size = static_cast<int>(std::size(collection));
    if (size == 0) return {};
    return *std::next(std::begin(collection), Random::CosmeticRange(0, size));
}

// The same for a collection that may be missing.
template <class Collection>
auto GetRandom(const Collection* collection) -> typename Collection::value_type {
    return collection ? GetRandom(*collection) : typename Collection::value_type{};
}

// Shuffles in place: for i from the last index down to 1, swap element i with a uniformly random
// index j, 0 <= j < i. j is strictly lower, so with two or more elements none stays where it was.
template <class List>
void Shuffle(List& list) {
    const int size = static_cast<int>(std::size(list));
    for (int i = size - 1; i >= 1; --i) {
        const int j = Random::Range(0, i);
        using std::swap;
        swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

}  // namespace tikkel
