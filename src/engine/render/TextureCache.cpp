/*
 * Loads images on demand and keeps their textures, with several rasters at different sizes for an
 * SVG. Get goes through Find, which decodes an image once to learn its native size and remembers
 * failures, and then picks either the texture at its own size or a sized raster. Sized rasters are
 * rounded to steps and limited per image, with the least recently used one making room. Whenever a
 * sized raster cannot be made, the own-size texture stands in.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

namespace tikkel {
namespace {

constexpr int kLargestRaster = 4096;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr LoadSurface(const std::string& bytes, bool vector, int width, int height) {
    // SDL reads from the caller's bytes without copying them, so they have to outlive the decoding
    // below.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // Neither loader closes the stream, so it is closed once below for both.
    SDL_Surface* surface = vector && width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    return SurfacePtr(surface);
}

}  // namespace

bool TextureCache::IsVector(std::string_view path) {
    return path.size() >= 4 && (path.ends_with(".svg") || path.ends_with(".SVG"));
}

int TextureCache::RasterStep(int pixels) {
    if (pixels <= 0) return 0;
    // Rounding up lets a slowly growing sprite reuse rasters: 50 becomes 56, 100 becomes 112 and
    // 300 becomes 320.
    const int step = pixels <= 64 ? 8 : (pixels <= 256 ? 16 : 32);
    return std::min(kLargestRaster, (pixels + step - 1) / step * step);
}

TextureCache::Entry* TextureCache::Find(std::string_view path) {
    const std::string key(path);
    if (auto it = entries_.find(key); it != entries_.end()) return &it->second;
    // A failed image is neither read nor logged again until Clear.
    if (missing_.contains(key)) return nullptr;
    const auto bytes = FileSystem::ReadAsset(path);
    SurfacePtr surface = bytes ? LoadSurface(*bytes, false, 0, 0) : nullptr;
    // For a vector image the decoded surface only supplies the native size here; its texture is
    // left to OwnSize, since sized rasters may be all that is ever drawn.
    auto texture = surface && !IsVector(path) ? Texture::FromSurface(renderer_, surface.get()) : nullptr;
    if (!surface || (!texture && !IsVector(path))) {
        Log::Error(
            "Image " + (FileSystem::AssetsDirectory() / key).string() + ": " +
            (bytes ? std::string("cannot be decoded (") + IMG_GetError() + ")" : std::string("not found")));
        missing_.insert(key);
        return nullptr;
    }
    Entry& entry = entries_[key];
    entry.nativeSize = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    entry.texture = std::move(texture);
    return &entry;
}

const Texture* TextureCache::OwnSize(Entry& entry, std::string_view path) {
    // Ordinary images already have their texture from Find. The flag limits a vector image to one
    // failed attempt, instead of reading the file on each draw.
    if (!entry.texture && !entry.ownSizeFailed) {
        const auto bytes = FileSystem::ReadAsset(path);
        SurfacePtr surface = bytes ? LoadSurface(*bytes, false, 0, 0) : nullptr;
        entry.texture = surface ? Texture::FromSurface(renderer_, surface.get()) : nullptr;
        entry.ownSizeFailed = !entry.texture;
    }
    return entry.texture.get();
}

const Texture* TextureCache::Get(std::string_view path, int drawWidth, int drawHeight) {
    Entry* entry = Find(path);
    if (!entry) return nullptr;
    if (!IsVector(path) || drawWidth <= 0 || drawHeight <= 0) return OwnSize(*entry, path);
    // Keep the authored aspect: rasterise at the larger of the two requested scales.
    const float scale = std::max(drawWidth / entry->nativeSize.x, drawHeight / entry->nativeSize.y);
    // A native 100 x 50 drawn at 200 x 80 takes the scale 2, giving a width of 200 that rounds up
    // to 208. The height follows from the rounded width, here 104, so the aspect survives the
    // rounding.
    const int width = RasterStep(static_cast<int>(entry->nativeSize.x * scale + 0.5f));
    const int height =
        std::max(1, static_cast<int>(entry->nativeSize.y * width / entry->nativeSize.x + 0.5f));
    if (width == static_cast<int>(entry->nativeSize.x) && height == static_cast<int>(entry->nativeSize.y))
        return OwnSize(*entry, path);
    // Packs the width into the upper 32 bits and the height into the lower ones, so different
    // sizes cannot share a key.
    const long long key = static_cast<long long>(width) << 32 | static_cast<unsigned>(height);
    if (auto it = entry->sized.find(key); it != entry->sized.end()) {
        it->second.lastUsed = frame_;
        // A null texture marks a size that failed before, which is not tried again while its entry
        // remains.
        return it->second.texture ? it->second.texture.get() : OwnSize(*entry, path);
    }
    if (entry->sized.size() >= kMaxRastersPerImage)
        entry->sized.erase(std::min_element(
            entry->sized.begin(), entry->sized.end(),
            [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; }));
    const auto bytes = FileSystem::ReadAsset(path);
    SurfacePtr surface = bytes ? LoadSurface(*bytes, true, width, height) : nullptr;
    auto texture = surface ? Texture::FromSurface(renderer_, surface.get()) : nullptr;
    // The pointer is taken before the move below; moving the unique_ptr leaves the texture itself
    // in place.
    const Texture* result = texture ? texture.get() : OwnSize(*entry, path);
    entry->sized[key] = {std::move(texture),
                         frame_};  // a failed raster stays null, falling back to the own size
    return result;
}

size_t TextureCache::rasterCount(std::string_view path) const {
    // Counts sized rasters only, not the own-size texture, and does not load an unknown image.
    const auto it = entries_.find(std::string(path));
    return it == entries_.end() ? 0 : it->second.sized.size();
}

Vector2 TextureCache::NativeSize(std::string_view path) {
    const Entry* entry = Find(path);
    // An image that cannot be loaded has size zero.
    return entry ? entry->nativeSize : Vector2{};
}

// Destroys the textures, so pointers handed out by Get must not be used afterwards. Missing images
// get a fresh attempt too.
void TextureCache::Clear() {
    entries_.clear();
    missing_.clear();
}

}  // namespace tikkel
