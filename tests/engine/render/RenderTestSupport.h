/*
 * Provides the fixture for tests that check rendered pixels: a headless engine with a software
 * render system, a temporary assets folder and helpers to add a camera and read a pixel. SetUp
 * writes the folder and points the engine at it before creating the render system; TearDown undoes
 * both.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/SdlRuntime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace tikkel::test {

using Rgba = std::array<int, 4>;

// A headless engine drawing on a small software surface, with an assets folder of its own that
// holds a plain white 8×8 image "white.png".
class RenderFixture : public ::testing::Test {
protected:
    // Pixel positions in the tests assume this size.
    static constexpr int kSize = 64;

    void SetUp() override {
        // The process id and test name keep tests running in parallel out of each other's folders.
        assets_ = std::filesystem::temp_directory_path() /
                  ("tikkel-render-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(assets_);
        SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
        IMG_SavePNG(white, (assets_ / "white.png").c_str());
        SDL_FreeSurface(white);
        setenv("TIKKEL_ASSETS_DIR", assets_.c_str(), 1);
        render = engine.AddSystem(RenderSystem::CreateHeadless(kSize, kSize));
        ASSERT_NE(render, nullptr);
    }
    void TearDown() override {
        // Keeps a later test in the same process from being pointed at the deleted folder.
        unsetenv("TIKKEL_ASSETS_DIR");
        std::filesystem::remove_all(assets_);
    }

    // A camera of orthographic size 1 at the origin: 32 pixels per world unit on the 64×64 output.
    Camera* AddCamera(Color background = Color::Black()) {
        // World (x, y) lands on pixel (32 + 32x, 32 - 32y), so (0.5, 0) is (48, 32).
        auto* camera = engine.CreateGameObject("Camera")->AddComponent<Camera>();
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = background;
        return camera;
    }

    Rgba PixelAt(int x, int y) const {
        const SurfacePtr pixels = render->device().ReadPixels();
        // Rows are found by pitch, as they may be padded. Coordinates aren't checked and must lie
        // within 0 to 63.
        const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }

    // Declared before the engine so that SDL starts first and shuts down after it.
    SdlRuntime sdl{true};
    Engine engine;
    RenderSystem* render = nullptr;
    std::filesystem::path assets_;
};

}  // namespace tikkel::test
