#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace tikkel {

// How the world maps onto the output for one frame: an orthographic view centred on `center`,
// `orthographicSize` world units from the middle to the top edge. World y points up, screen y down.
struct CameraView {
    Vector2 center;
    float orthographicSize = 5.0f;
    Vector2 outputSize{1280.0f, 720.0f};

    bool operator==(const CameraView&) const = default;

    float pixelsPerUnit() const { return outputSize.y / (2.0f * orthographicSize); }
    Vector2 WorldToScreen(Vector2 world) const {
        const float ppu = pixelsPerUnit();
        return {outputSize.x * 0.5f + (world.x - center.x) * ppu,
                outputSize.y * 0.5f - (world.y - center.y) * ppu};
    }
    Vector2 ScreenToWorld(Vector2 screen) const {
        const float ppu = pixelsPerUnit();
        return {center.x + (screen.x - outputSize.x * 0.5f) / ppu,
                center.y - (screen.y - outputSize.y * 0.5f) / ppu};
    }
    // The world rectangle in view (x, y is its bottom-left corner).
    Rect WorldBounds() const {
        const float halfHeight = orthographicSize, halfWidth = orthographicSize * outputSize.x / outputSize.y;
        return {center.x - halfWidth, center.y - halfHeight, halfWidth * 2.0f, halfHeight * 2.0f};
    }
};

}  // namespace tikkel
