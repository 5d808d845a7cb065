#pragma once

#include "engine/math/Color.h"

namespace tikkel {

// Something with an alpha that fades (a canvas group, and everything with a colour).
class IFadeTarget {
public:
    virtual ~IFadeTarget() = default;
    virtual float alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

// Something tinted by a colour: sprites, images, texts. Fading it changes only the colour's alpha.
class IColorTarget : public IFadeTarget {
public:
    virtual Color color() const = 0;
    virtual void SetColor(Color color) = 0;
    float alpha() const override { return color().a; }
    void SetAlpha(float value) override { SetColor(color().WithAlpha(value)); }
};

}  // namespace tikkel
