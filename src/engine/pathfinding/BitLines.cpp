#include "engine/pathfinding/BitLines.h"

#include <bit>

namespace tikkel {

// One spare word per line, so a read of 64 bits from the last cell stays inside the line.
BitLines::BitLines(int lines, int length)
    : wordsPerLine_(static_cast<size_t>(length) / 64 + 2),
      words_(static_cast<size_t>(lines) * wordsPerLine_, 0) {}

void BitLines::Set(int line, int pos, bool walkable) {
    uint64_t& word = words_[static_cast<size_t>(line) * wordsPerLine_ + static_cast<size_t>(pos >> 6)];
    const uint64_t bit = uint64_t{1} << (pos & 63);
    word = walkable ? word | bit : word & ~bit;
}

int BitLines::Scan(int line, int pos, int goal) const {
    constexpr uint64_t kCells = ~uint64_t{0} >> 1;  // the 63 cells after p that one read can judge
    for (int p = pos;; p += 63) {
        const uint64_t here = From(line, p), before = From(line - 1, p), after = From(line + 1, p);
        // Bit i of these stands for the cell at p + 1 + i; the cell behind it is bit i of the reads.
        const uint64_t blocked = ~here >> 1;
        const uint64_t opensUp = ((before >> 1) & ~before) | ((after >> 1) & ~after);
        const uint64_t stops = (blocked | opensUp) & kCells;
        const int reach = p + 1 + (stops ? std::countr_zero(stops) : 62);
        if (goal > p && goal <= reach) return goal;
        if (stops) return (blocked >> (reach - p - 1)) & 1 ? -1 : reach;
    }
}

}  // namespace tikkel
