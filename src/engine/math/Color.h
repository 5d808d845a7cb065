#pragma once

#include <cstdint>

namespace tikkel {

// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    // 0xRRGGBB with an opaque alpha, or 0xRRGGBBAA through FromRgba.
    static constexpr Color FromHex(uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color FromRgba(uint32_t rgba) { return FromHex(rgba >> 8, (rgba & 0xff) / 255.0f); }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Channel-wise product, as tints combine.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    // A channel as a byte, clamped and rounded.
    static constexpr uint8_t ToByte(float channel) {
        const float c = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
        return static_cast<uint8_t>(c * 255.0f + 0.5f);
    }
};

}  // namespace tikkel
