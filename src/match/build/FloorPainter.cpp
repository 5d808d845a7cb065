/*
 * Draws the floor as one filled rectangle, then darker checker tiles, then seam lines, all under
 * one sort key and multiplied by the override's tint. Positions are worked out in world units from
 * the floor's lower-left corner and converted through the context's camera.
 */
#include "match/build/FloorPainter.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"

namespace tikkel {
namespace {

constexpr Color kFloor = Color::FromHex(0x2c2454);
constexpr Color kTileShade = Color::FromHex(0x261f4a);
constexpr Color kSeam = Color::FromHex(0x3b2f6e, 0.55f);

}  // namespace

void FloorPainter::SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const {
    const CameraView& view = context.camera;
    const float ppu = view.pixelsPerUnit();
    const SortKey key = KeyWith(override);
    // The pose marks the centre, so half the size leads to the lower-left corner. Rectangles are
    // given by their top-left corner on screen, hence the added height on the next line.
    const Vector2 low = pose.position - size * 0.5f;
    const Vector2 topLeft = view.WorldToScreen({low.x, low.y + size.y});
    context.drawList.FillRect(key, {topLeft.x, topLeft.y, size.x * ppu, size.y * ppu},
                              kFloor * override.tint);
    // A checker of slightly darker tiles and thin seams between them.
    const int columns = static_cast<int>(std::ceil(size.x / tile));
    // Rounded up so that a partly covered row still counts: a height of 30 with 4-unit tiles gives
    // 8 rows.
    const int rows = static_cast<int>(std::ceil(size.y / tile));
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            // Tiles with an even index sum keep the base colour, so (0,0) stays plain and (0,1)
            // and (1,0) are shaded.
            if ((i + j) % 2 == 0) continue;
            const Vector2 corner = view.WorldToScreen(low + Vector2{i * tile, (j + 1) * tile});
            context.drawList.FillRect(key, {corner.x, corner.y, tile * ppu, tile * ppu},
                                      kTileShade * override.tint);
        }
    // Seams are 0.04 units wide but at least one pixel: 2 pixels at 50 pixels per unit, 1 instead
    // of 0.8 at 20.
    const float seam = std::max(1.0f, 0.04f * ppu);
    // Starts at 1 and stops before the count, so seams run between tiles and not along the first
    // edge: 8 columns give 7 lines.
    for (int i = 1; i < columns; ++i) {
        const Vector2 a = view.WorldToScreen(low + Vector2{i * tile, 0.0f});
        const Vector2 b = view.WorldToScreen(low + Vector2{i * tile, size.y});
        context.drawList.Line(key, a, b, seam, kSeam * override.tint);
    }
    for (int j = 1; j < rows; ++j) {
        const Vector2 a = view.WorldToScreen(low + Vector2{0.0f, j * tile});
        const Vector2 b = view.WorldToScreen(low + Vector2{size.x, j * tile});
        context.drawList.Line(key, a, b, seam, kSeam * override.tint);
    }
}

}  // namespace tikkel
