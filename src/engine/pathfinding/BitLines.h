#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tikkel {

// Walkability of a grid as lines of bits, so a jump along a line tests 63 cells at a time. Line l
// holds positions 0..length-1 walked forward; the jump search keeps one for each of the four
// headings (rows and columns, each also mirrored). Lines and positions outside read as blocked.
class BitLines {
public:
    BitLines() = default;
    BitLines(int lines, int length);

    void Set(int line, int pos, bool walkable);

    // Walking forward from pos on a line between lines line-1 and line+1: the first cell where a
    // shortest path may turn (a cell beside the line opens up after a blocked one), or goal if that
    // comes first; -1 when a blocked cell comes first. goal is -1 when not on this line.
    int Scan(int line, int pos, int goal) const;

private:
    // Bit i holds the cell at pos + i.
    uint64_t From(int line, int pos) const {
        const uint64_t* word = words_.data() + static_cast<size_t>(line) * wordsPerLine_ + (pos >> 6);
        const int shift = pos & 63;
        return (word[0] >> shift) | ((word[1] << 1) << (63 - shift));
    }

    size_t wordsPerLine_ = 0;
    std::vector<uint64_t> words_;
};

}  // namespace tikkel
