#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tikkel {

// The open list of a best-first search whose keys never fall below the key last taken (A* with a
// consistent heuristic): a binary heap, plus a stack for keys equal to that last key. On a grid most
// successors keep the key of the node they came from, so most nodes never enter the heap.
template <class Key>
class OpenList {
public:
    bool empty() const { return level_.empty() && heap_.empty(); }

    void Clear(Key floor) {
        level_.clear();
        heap_.clear();
        floor_ = floor;
    }

    void Push(Key key, int32_t node) {
        if (key == floor_) {
            level_.push_back(node);
        } else {
            heap_.push_back({key, node});
            std::push_heap(heap_.begin(), heap_.end(), Later{});
        }
    }

    // The node of least key; the last one pushed among equals on the stack.
    int32_t Pop() {
        if (!level_.empty()) {
            const int32_t node = level_.back();
            level_.pop_back();
            return node;
        }
        std::pop_heap(heap_.begin(), heap_.end(), Later{});
        const Entry top = heap_.back();
        heap_.pop_back();
        floor_ = top.key;
        return top.node;
    }

private:
    struct Entry {
        Key key;
        int32_t node;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const { return a.key > b.key; }
    };

    std::vector<int32_t> level_;  // nodes whose key equals floor_
    std::vector<Entry> heap_;
    Key floor_{};
};

}  // namespace tikkel
