#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace tikkel {

// The open list of a best-first search whose keys never fall below the key last taken (A* with a
// consistent heuristic). On a grid nearly every queued key lies within a few steps above that one,
// so keys go into narrow buckets by value: keys equal to the last one taken onto a stack (taken
// first, the newest first), keys in the window above into buckets of 2^bucketShift each (the least
// key of the lowest bucket that holds any is taken next), and the rare keys beyond into a heap.
template <class Key>
class OpenList {
public:
    explicit OpenList(int bucketShift) : shift_(bucketShift) {}

    bool empty() const { return level_.empty() && near_ == 0 && far_.empty(); }

    // Empties the list for keys from floor up.
    void Clear(Key floor) {
        level_.clear();
        far_.clear();
        near_ = 0;
        occupied_.fill(0);
        floor_ = floor;
        cursor_ = floor >> shift_;
    }

    void Push(Key key, int32_t node) {
        if (key == floor_) {
            level_.push_back(node);
        } else if (static_cast<uint64_t>((key >> shift_) - cursor_) < kBuckets) {
            const size_t at = static_cast<size_t>(key >> shift_) % kBuckets;
            uint64_t& word = occupied_[at / 64];
            const uint64_t bit = uint64_t{1} << (at % 64);
            if (!(word & bit)) {
                buckets_[at].clear();  // left over from an earlier fill
                word |= bit;
            }
            buckets_[at].push_back({key, node});
            ++near_;
        } else {
            far_.push_back({key, node});
            std::push_heap(far_.begin(), far_.end(), Later{});
        }
    }

    // The node of least key. Call only when not empty.
    int32_t Pop() {
        if (!level_.empty()) {
            const int32_t node = level_.back();
            level_.pop_back();
            return node;
        }
        std::vector<Entry>* lowest = nullptr;
        size_t least = 0;
        if (near_ > 0) {
            cursor_ += static_cast<Key>(DistanceToOccupied());
            lowest = &buckets_[static_cast<size_t>(cursor_) % kBuckets];
            for (size_t i = 1; i < lowest->size(); ++i)
                if ((*lowest)[i].key < (*lowest)[least].key) least = i;
        }
        Entry taken;
        if (!far_.empty() && (!lowest || far_.front().key < (*lowest)[least].key)) {
            std::pop_heap(far_.begin(), far_.end(), Later{});
            taken = far_.back();
            far_.pop_back();
        } else {
            taken = (*lowest)[least];
            (*lowest)[least] = lowest->back();
            lowest->pop_back();
            --near_;
            if (lowest->empty()) {
                const size_t at = static_cast<size_t>(cursor_) % kBuckets;
                occupied_[at / 64] &= ~(uint64_t{1} << (at % 64));
            }
        }
        floor_ = taken.key;
        return taken.node;
    }

private:
    static constexpr size_t kBuckets = 256;
    struct Entry {
        Key key;
        int32_t node;
    };
    // How many buckets on from the cursor's the first occupied one lies; some bucket must be.
    size_t DistanceToOccupied() const {
        const size_t start = static_cast<size_t>(cursor_) % kBuckets;
        for (size_t w = start / 64, skipped = 0;; w = (w + 1) % occupied_.size(), skipped += 64) {
            uint64_t bits = occupied_[w];
            if (skipped == 0) bits &= ~uint64_t{0} << (start % 64);
            if (bits)
                return (w * 64 + static_cast<size_t>(std::countr_zero(bits)) + kBuckets - start) % kBuckets;
        }
    }
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const { return a.key > b.key; }
    };

    int shift_;
    std::vector<int32_t> level_;  // nodes whose key equals floor_
    // Buckets from the cursor's onwards, round the ring; only those marked occupied hold entries.
    std::array<std::vector<Entry>, kBuckets> buckets_;
    std::array<uint64_t, kBuckets / 64> occupied_{};
    size_t near_ = 0;  // entries in the buckets
    Key cursor_ = 0;   // bucket number of the lowest bucket that may hold entries
    std::vector<Entry> far_;
    Key floor_{};
};

}  // namespace tikkel
