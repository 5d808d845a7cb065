#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/tiled/TiledProperty.h"

namespace tikkel {

enum class TiledShape { Rectangle, Point, Ellipse, Polygon, Polyline, Text, Tile };

// An object of an object layer, in map pixels (y grows downwards, as the editor draws it).
struct TiledObject {
    int id = 0;
    std::string name;
    std::string type;  // "type" in older files, "class" in newer ones
    TiledShape shape = TiledShape::Rectangle;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float rotation = 0.0f;  // degrees, clockwise
    bool visible = true;
    unsigned gid = 0;             // tile objects only
    std::vector<Vector2> points;  // polygon and polyline vertices, relative to (x, y)
    TiledProperties properties;
};

}  // namespace tikkel
