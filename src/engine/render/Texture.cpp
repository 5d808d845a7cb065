#include "engine/render/Texture.h"

#include <SDL.h>

namespace tikkel {

Texture::Texture(SDL_Texture* texture, int width, int height)
    : texture_(texture), width_(width), height_(height) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    // Smooth when drawn larger or smaller than rasterised (SVG rasters come in size steps).
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
}

Texture::~Texture() {
    SDL_DestroyTexture(texture_);
}

std::unique_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!renderer || !surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) return nullptr;
    return std::make_unique<Texture>(texture, surface->w, surface->h);
}

}  // namespace tikkel
