#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tiled/TiledLayer.h"
#include "engine/tiled/TiledProperty.h"

namespace tikkel {

// A whole map as the editor saved it.
struct TiledMap {
    std::string orientation = "orthogonal";
    std::string renderOrder;
    int width = 0;  // in tiles
    int height = 0;
    int tileWidth = 0;  // in pixels
    int tileHeight = 0;
    bool infinite = false;
    std::vector<TiledLayer> layers;
    TiledProperties properties;

    // Every layer, groups included, depth first in file order.
    void ForEachLayer(const std::function<void(const TiledLayer&)>& visit) const {
        const std::function<void(const std::vector<TiledLayer>&)> walk =
            [&](const std::vector<TiledLayer>& list) {
                for (const TiledLayer& layer : list) {
                    visit(layer);
                    walk(layer.layers);
                }
            };
        walk(layers);
    }
};

}  // namespace tikkel
