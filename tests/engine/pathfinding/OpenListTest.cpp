#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>

#include "engine/pathfinding/OpenList.h"

namespace tikkel {
namespace {

// Pushes interleaved with pops as a search makes them (never below the key last taken), spread from
// equal keys to far beyond the buckets' window and round their ring several times: every pop must
// give a least key, checked against a plain ordered set.
TEST(OpenListTest, TakesTheLeastKeyAcrossStackBucketsAndHeap) {
    constexpr int kShift = 4;  // buckets 16 wide, so the ring of buckets covers 4096 keys
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 rng(seed);
        OpenList<int64_t> list(kShift);
        for (int fill = 0; fill < 3; ++fill) {  // a list reused keeps nothing from before
            int64_t floor = static_cast<int64_t>(rng() % 1000);
            list.Clear(floor);
            std::multiset<std::pair<int64_t, int32_t>> reference;
            int32_t next = 0;
            // Pops one node and checks it against the reference; the key it had.
            auto popLeast = [&] {
                const int32_t node = list.Pop();
                const auto taken = std::find_if(reference.begin(), reference.end(),
                                                [&](const auto& entry) { return entry.second == node; });
                if (taken == reference.end()) {
                    ADD_FAILURE() << "popped a node never pushed, or twice";
                    return floor;
                }
                EXPECT_EQ(taken->first, reference.begin()->first) << "not the least key";
                const int64_t key = taken->first;
                reference.erase(taken);
                return key;
            };
            for (int step = 0; step < 4000; ++step) {
                if (reference.empty() || rng() % 3 != 0) {
                    const unsigned kind = rng() % 4;
                    const int64_t key = kind == 0   ? floor
                                        : kind == 1 ? floor + static_cast<int64_t>(rng() % 64)
                                        : kind == 2 ? floor + static_cast<int64_t>(rng() % 4096)
                                                    : floor + static_cast<int64_t>(rng() % 100000);
                    list.Push(key, next);
                    reference.insert({key, next++});
                } else {
                    floor = popLeast();
                }
            }
            while (!reference.empty()) {
                ASSERT_FALSE(list.empty());
                popLeast();
            }
            EXPECT_TRUE(list.empty());
        }
    }
}

}  // namespace
}  // namespace tikkel
