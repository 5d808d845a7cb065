#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/DrawCommands.h"

namespace tikkel {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts: Horizontal Left/Right, Vertical Bottom/Top, Radial360 Bottom/Right/Top/Left.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
enum class RadialOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// Border widths of a nine-slice image, in the rectangle's units.
struct SliceBorder {
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
};

// Triangles (three vertices each) in a rectangle's local space, y up, with texture coordinates
// (0..1, v down as images are stored) and the given colour.
namespace ImageMesh {

std::vector<MeshVertex> Quad(const Rect& rect, Color color);
// The part of the rectangle a fill amount shows. `origin` is a FillOrigin for the straight fills and a
// RadialOrigin for the radial one, which sweeps clockwise (or not) from that edge's middle.
std::vector<MeshVertex> Filled(const Rect& rect, FillMethod method, int origin, float amount, bool clockwise,
                               Color color);
// Nine pieces: corners keep their size, edges stretch one way, the middle both.
std::vector<MeshVertex> Sliced(const Rect& rect, const SliceBorder& border, const SliceBorder& uvBorder,
                               Color color);
// Area covered by triangles, for checking fills.
float Area(const std::vector<MeshVertex>& triangles);

}  // namespace ImageMesh
}  // namespace tikkel
