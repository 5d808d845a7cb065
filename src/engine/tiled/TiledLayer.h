#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tiled/TiledObject.h"
#include "engine/tiled/TiledProperty.h"

namespace tikkel {

enum class TiledLayerKind { Tiles, Objects, Image, Group };

// A layer of a map; a group holds further layers.
struct TiledLayer {
    static constexpr uint32_t kFlipFlags = 0xf0000000u;

    int id = 0;
    std::string name;
    std::string className;
    TiledLayerKind kind = TiledLayerKind::Tiles;
    bool visible = true;
    float opacity = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int width = 0;  // tile layers, in tiles
    int height = 0;
    std::vector<uint32_t> tiles;  // global tile ids row by row, flip flags kept in the top bits
    std::vector<TiledObject> objects;
    std::vector<TiledLayer> layers;  // groups only
    TiledProperties properties;

    // The tile id at (column, row) without its flip flags; 0 is empty.
    uint32_t TileAt(int column, int row) const {
        return tiles[static_cast<size_t>(row * width + column)] & ~kFlipFlags;
    }
};

}  // namespace tikkel
