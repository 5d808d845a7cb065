#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tikkel {

// Children in cells of one size, filled row by row from the top-left; the number of columns is fixed,
// or the number of rows, or as many columns as fit the width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vector2 PreferredSize() const override;
    void Arrange() override;
    size_t Settings() const override;
    // Columns and rows for this many children in a rectangle this wide.
    std::pair<int, int> GridShape(int childCount, float innerWidth) const;
};

}  // namespace tikkel
