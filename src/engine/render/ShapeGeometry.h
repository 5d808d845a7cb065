#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawCommands.h"

namespace tikkel {

// Triangles for the untextured shapes of the draw list, appended to a mesh.
namespace ShapeGeometry {

// Points around a rounded rectangle, clockwise on screen, `segments` steps per corner arc.
std::vector<Vector2> RoundedOutline(const Rect& rect, float radius, int segments);
// Arc steps that keep a corner of that radius smooth.
int SegmentsFor(float radius);

void AppendRoundedRect(MeshDraw& mesh, const Rect& rect, float radius, Color color);
// A band of `width` pixels along the inside of the rounded rectangle's edge.
void AppendRoundedRing(MeshDraw& mesh, const Rect& rect, float radius, float width, Color color);
void AppendCircle(MeshDraw& mesh, Vector2 center, float radius, float outline, Color color);
// Segments as quads, with round joins once the line is thick enough to show the gaps.
void AppendPolyline(MeshDraw& mesh, const std::vector<Vector2>& points, float width, bool closed,
                    Color color);

}  // namespace ShapeGeometry

}  // namespace tikkel
