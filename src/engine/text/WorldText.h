#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/text/TextStyle.h"

namespace tikkel {

// A text placed in the world, centred on its object: sizes are world units, scaled with the object.
class WorldText : public Renderer {
public:
    std::string text;
    TextStyle style;  // style.fontSize is replaced by worldFontSize on screen
    float worldFontSize = 0.5f;
    Vector2 boxSize{6.0f, 2.0f};  // the box the text is aligned and wrapped in

    void SubmitAt(RenderContext& context, const Pose& pose, const DrawOverride& override) const override;
};

}  // namespace tikkel
