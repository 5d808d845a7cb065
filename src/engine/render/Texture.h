#pragma once

#include <memory>

struct SDL_Texture;
struct SDL_Surface;
struct SDL_Renderer;

namespace tikkel {

// An image on the renderer, owned: destroyed with the object.
class Texture {
public:
    Texture(SDL_Texture* texture, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Uploads a surface (any format); null if the renderer refuses it.
    static std::unique_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface);

    SDL_Texture* handle() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    SDL_Texture* texture_;
    int width_;
    int height_;
};

}  // namespace tikkel
