#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;

namespace tikkel {

// Images under the assets folder by relative path ("art/dev/lamp.svg"), loaded once. PNGs keep their
// pixel size; SVGs are rasterised at the size they are drawn, rounded up to a step so that a sprite
// whose size changes a little from frame to frame does not rasterise again every frame.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The image drawn at about drawWidth × drawHeight pixels (0 = its own size); null when it cannot be
    // loaded (reported once, naming the file).
    const Texture* Get(std::string_view path, int drawWidth = 0, int drawHeight = 0);
    // Size of the image as authored: pixels of a PNG, the view box of an SVG; zero when missing.
    Vector2 NativeSize(std::string_view path);
    static bool IsVector(std::string_view path);
    // Size an SVG is rasterised at when drawn at `pixels`.
    static int RasterStep(int pixels);
    // Rasters of one SVG kept at once; the least recently drawn goes first.
    static constexpr size_t kMaxRastersPerImage = 8;
    size_t rasterCount(std::string_view path) const;
    void EndFrame() { ++frame_; }
    void Clear();

private:
    struct Entry {
        Vector2 nativeSize;
        // A PNG, or an SVG at its own size: made only when drawn so (or when a raster fails), as
        // SVGs are mostly drawn at other sizes and a second raster of each would only take memory.
        std::unique_ptr<Texture> texture;
        bool ownSizeFailed = false;
        struct Raster {
            std::unique_ptr<Texture> texture;  // null when rasterising failed
            unsigned long long lastUsed = 0;
        };
        std::unordered_map<long long, Raster> sized;
    };
    Entry* Find(std::string_view path);
    const Texture* OwnSize(Entry& entry, std::string_view path);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_set<std::string> missing_;
    unsigned long long frame_ = 0;
};

}  // namespace tikkel
