#pragma once

namespace tikkel {

// A cell of a path-finding grid: x is the column, y the row.
struct GridPoint {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const GridPoint&) const = default;
};

}  // namespace tikkel
