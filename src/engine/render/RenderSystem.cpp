/*
 * Runs a frame from clearing the background to presenting it. Renderers submit into the same draw
 * list that other code may have filled during the frame, and sorting the whole list decides what
 * ends up on top. Capture requests queue up until a frame is really drawn, and that frame serves
 * all of them.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/system/Log.h"
#include "engine/text/TextRenderer.h"

namespace tikkel {

// The texture cache is built from the device's renderer, so device_ has to stay declared before
// textures_.
RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> device)
    : device_(std::move(device)), textures_(device_->renderer()) {
    assert(!current_ && "one render system at a time");
    current_ = this;
}

RenderSystem::~RenderSystem() {
    // Textures go before the renderer that owns them.
    text_.reset();
    textures_.Clear();
    current_ = nullptr;
}

std::unique_ptr<RenderSystem> RenderSystem::CreateHeadless(int width, int height) {
    std::string error;
    auto device = RenderDevice::CreateSoftware(width, height, error);
    if (!device) {
        Log::Error(error);
        return nullptr;
    }
    return std::make_unique<RenderSystem>(std::move(device));
}

TextRenderer& RenderSystem::text() {
    // Created on first use, so the font is not looked up until a frame is drawn or text is asked
    // for.
    if (!text_) text_ = std::make_unique<TextRenderer>(renderer(), TextRenderer::FindFontPath());
    return *text_;
}

CameraView RenderSystem::cameraView() const {
    const Vector2 size = outputSize();
    if (const Camera* camera = Camera::main()) return camera->View(size);
    return CameraView{{}, 5.0f, size};
}

void RenderSystem::RequestCapture(std::string path, CaptureDone done) {
    captures_.push_back({std::move(path), std::move(done)});
}

void RenderSystem::RenderFrame() {
    if (drawOnlyForCaptures_ && captures_.empty()) {
        // Draws added during a skipped frame are dropped, or they would pile up and appear in the
        // next captured picture.
        drawList_.Clear();
        return;
    }
    const Camera* camera = Camera::main();
    const Color background = camera ? camera->backgroundColor : clearColor_;
    SDL_Renderer* r = renderer();
    SDL_SetRenderDrawColor(r, Color::ToByte(background.r), Color::ToByte(background.g),
                           Color::ToByte(background.b), 255);
    SDL_RenderClear(r);

    RenderContext context{drawList_, textures_, text(), cameraView(), outputSize()};
    if (Engine* engine = Engine::TryGet())
        for (const Renderer* renderer : engine->FindObjectsOfType<Renderer>())
            if (renderer->isActiveAndEnabled()) renderer->Submit(context);
    drawList_.Sort();
    drawList_.Execute(r);
    // Counted before the list is cleared; skipped frames leave the last value standing.
    lastDrawCount_ = drawList_.size();
    drawList_.Clear();

    // Pictures are read before presenting: afterwards the back buffer's contents are undefined.
    std::vector<Capture> captures = std::move(captures_);
    // The queue is emptied before the callbacks run, so a `done` that requests another capture
    // gets the next drawn frame and does not disturb this loop.
    captures_.clear();
    for (Capture& capture : captures) {
        std::string error;
        const bool ok = device_->SavePng(capture.path, error);
        if (!ok) Log::Error("Screenshot: " + error);
        if (capture.done) capture.done(ok, error);
    }
    device_->Present();
}

void RenderSystem::OnFrameEnd() {
    textures_.EndFrame();
    if (text_) text_->EndFrame();
}

}  // namespace tikkel
