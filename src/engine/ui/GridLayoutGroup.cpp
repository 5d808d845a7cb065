/*
 * Lays children out in a grid of equal cells. PreferredSize and Arrange take their children from
 * LayoutChildren and pass the count and the inner width to GridShape, so they agree on the shape
 * as long as the width stays the same. Arrange then works out a corner for each child and hands it
 * to Place. Settings extends the base digest with the fields that shape the grid.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayoutPass.h"

namespace tikkel {

std::pair<int, int> GridLayoutGroup::GridShape(int count, float innerWidth) const {
    if (count <= 0) return {0, 0};
    int columns = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = std::max(1, constraintCount);
            break;
        case Constraint::FixedRowCount: {
            const int rows = std::max(1, constraintCount);
            // Rounding up makes the row count an upper limit: 4 children in 3 rows give (4 + 2) /
            // 3 = 2 columns, which fill only 2 rows.
            columns = (count + rows - 1) / rows;
            break;
        }
        case Constraint::Flexible:
            // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing:
            // 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps
            // an exact fit from rounding down to 2.
            columns = std::max(
                1, static_cast<int>(std::floor((innerWidth + spacing.x + 1e-3f) / (cellSize.x + spacing.x))));
            break;
    }
    columns = std::min(columns, count);
    return {columns, (count + columns - 1) / columns};
}

size_t GridLayoutGroup::Settings() const {
    size_t h = LayoutGroup::Settings();
    for (const float value : {cellSize.x, cellSize.y, spacing.x, spacing.y})
        h = h * 1000003u ^ std::bit_cast<uint32_t>(value);
    return (h * 31u + static_cast<size_t>(constraint)) * 31u + static_cast<size_t>(constraintCount);
}

Vector2 GridLayoutGroup::PreferredSize() const {
    UiLayoutPass::Note(*this);
    const RectTransform* self = GetComponent<RectTransform>();
    const float innerWidth = self ? self->size().x - padding.left - padding.right : 0.0f;
    const auto [columns, rows] = GridShape(static_cast<int>(LayoutChildren().size()), innerWidth);
    const auto span = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
    return {span(columns, cellSize.x, spacing.x) + padding.left + padding.right,
            span(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange() {
    UiLayoutPass::Note(*this);
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const auto children = LayoutChildren();
    const Vector2 inner = self->size() - Vector2{padding.left + padding.right, padding.top + padding.bottom};
    const auto [columns, rows] = GridShape(static_cast<int>(children.size()), inner.x);
    // With no children the shape is 0 by 0, and the modulo below would divide by zero.
    if (columns == 0) return;
    const Vector2 block{columns * cellSize.x + (columns - 1) * spacing.x,
                        rows * cellSize.y + (rows - 1) * spacing.y};
    const Vector2 fraction = AlignmentFraction();
    // A block larger than the inner area gives a negative offset: 260 in 200, centred, starts 30
    // before the padding edge and spills evenly on both sides.
    const Vector2 start = Vector2{padding.left, padding.top} + Vector2::Scale(inner - block, fraction);
    for (size_t i = 0; i < children.size(); ++i) {
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        Place(*children[i],
              start + Vector2{column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y)}, cellSize);
    }
}

}  // namespace tikkel
