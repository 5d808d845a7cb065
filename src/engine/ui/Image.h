#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageMesh.h"

namespace tikkel {

// A picture in its rectangle: a sprite from the assets folder tinted by the colour, or with no sprite
// a flat panel with rounded corners. Filled images show only a part (a cooldown sweep, a progress bar).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    std::string sprite;  // asset path; empty draws a flat panel
    Type type = Type::Simple;
    float cornerRadius = 0.0f;  // of a flat panel, in canvas units
    bool preserveAspect = false;
    SliceBorder sliceBorder;  // of a sliced sprite, in the sprite's own pixels
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // a FillOrigin or RadialOrigin value
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);

    // Sizes the rectangle to the sprite's own size (pixels of a PNG, the view box of an SVG); needs the
    // render system's images, does nothing without them.
    void SetNativeSize();

    void Paint(UiPainter& painter) const override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace tikkel
