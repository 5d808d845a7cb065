#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Color.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"

struct SDL_Renderer;

namespace tikkel {

class TextRenderer;

// Draws the frame: every active Renderer submits its draws, anything else may add screen-space
// draws to drawList() during the frame, then the list is sorted and drawn, captures are written and
// the frame is presented.
class RenderSystem : public EngineSystem {
public:
    using CaptureDone = std::function<void(bool ok, const std::string& error)>;

    explicit RenderSystem(std::unique_ptr<RenderDevice> device);
    ~RenderSystem() override;

    // A software renderer on an off-screen surface of that size; null (and a logged error) on failure.
    static std::unique_ptr<RenderSystem> CreateHeadless(int width, int height);
    // The render system of the running game, if there is one.
    static RenderSystem* TryGet() { return current_; }

    RenderDevice& device() const { return *device_; }
    SDL_Renderer* renderer() const { return device_->renderer(); }
    Vector2 outputSize() const { return device_->outputSize(); }
    TextureCache& textures() { return textures_; }
    TextRenderer& text();
    // Draws for the current frame, in output pixels; cleared once the frame is drawn.
    DrawList& drawList() { return drawList_; }
    // The main camera's view on the output (a default view when the scene has no camera).
    CameraView cameraView() const;

    // Background when the scene has no camera.
    void SetClearColor(Color color) { clearColor_ = color; }
    // Headless runs need pictures only when one is asked for: skip drawing the frames in between.
    void SetDrawOnlyForCaptures(bool value) { drawOnlyForCaptures_ = value; }
    // Writes the next drawn frame to a PNG file, then calls `done`.
    void RequestCapture(std::string path, CaptureDone done = {});
    bool capturePending() const { return !captures_.empty(); }
    // Commands drawn in the last frame.
    size_t lastDrawCount() const { return lastDrawCount_; }

    void OnRender() override { RenderFrame(); }
    void OnFrameEnd() override;
    void RenderFrame();

    // The "screenshot" script step.
    static void RegisterScriptSteps();

private:
    struct Capture {
        std::string path;
        CaptureDone done;
    };

    static inline RenderSystem* current_ = nullptr;

    std::unique_ptr<RenderDevice> device_;
    TextureCache textures_;
    std::unique_ptr<TextRenderer> text_;
    DrawList drawList_;
    std::vector<Capture> captures_;
    Color clearColor_ = Color::FromHex(0x1b163a);
    bool drawOnlyForCaptures_ = false;
    size_t lastDrawCount_ = 0;
};

}  // namespace tikkel
