/*
 * Wraps an SDL renderer together with the one thing it draws to, a memory surface or a window, and
 * owns both. The two factories report failure through a null result and an error text, and clean
 * up whatever they had been given or had made. SavePng builds on ReadPixels, which sizes its copy
 * by outputSize, so a saved picture has the resolution of the output.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace tikkel {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

RenderDevice::~RenderDevice() {
    // The renderer goes first because it still refers to the surface or window it draws to.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

std::unique_ptr<RenderDevice> RenderDevice::CreateSoftware(int width, int height, std::string& error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        // The SDL error text is copied before the cleanup, which could otherwise replace it. The
        // surface may be null here, which SDL_FreeSurface accepts.
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<RenderDevice>(new RenderDevice(renderer, surface, nullptr));
}

std::unique_ptr<RenderDevice> RenderDevice::CreateForWindow(SDL_Window* window, bool vsync,
                                                            std::string& error) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // Without an accelerated renderer the window falls back to a software one, which is requested
    // without vsync.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<RenderDevice>(new RenderDevice(renderer, nullptr, window));
}

Vector2 RenderDevice::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

SurfacePtr RenderDevice::ReadPixels() const {
    const Vector2 size = outputSize();
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y),
                                                     32, SDL_PIXELFORMAT_RGBA32));
    if (!pixels) return nullptr;
    // The requested format has to match the one the surface was created with, since SDL writes the
    // converted bytes straight into its memory.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) != 0)
        return nullptr;
    return pixels;
}

bool RenderDevice::SavePng(const std::string& path, std::string& error) const {
    const SurfacePtr pixels = ReadPixels();
    if (!pixels) {
        error = std::string("cannot read the frame back: ") + SDL_GetError();
        return false;
    }
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A folder that cannot be made is not reported here; writing the PNG then fails and gives the
    // error.
    std::error_code ignored;
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    if (IMG_SavePNG(pixels.get(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

void RenderDevice::Present() {
    SDL_RenderPresent(renderer_);
}

}  // namespace tikkel
