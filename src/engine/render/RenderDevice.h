#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace tikkel {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The SDL renderer the frame is drawn with: the window's, or a software renderer drawing into a
// surface in memory (no display needed, the same pixels on every run).
class RenderDevice {
public:
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    static std::unique_ptr<RenderDevice> CreateSoftware(int width, int height, std::string& error);
    // Takes the window over: it is closed after its renderer, also when this fails.
    static std::unique_ptr<RenderDevice> CreateForWindow(SDL_Window* window, bool vsync, std::string& error);

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    bool software() const { return surface_ != nullptr; }
    // Size of the output in pixels (the window's drawable size on high-DPI screens).
    Vector2 outputSize() const;
    // A copy of what has been drawn so far, as RGBA bytes. On a window read it before presenting.
    SurfacePtr ReadPixels() const;
    bool SavePng(const std::string& path, std::string& error) const;
    void Present();

private:
    RenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window)
        : renderer_(renderer), surface_(surface), window_(window) {}
    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // owned; only for the off-screen device
    SDL_Window* window_;    // owned; only for the window's device
};

}  // namespace tikkel
