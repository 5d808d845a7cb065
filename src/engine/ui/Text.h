#pragma once

#include <string>

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace tikkel {

// A text in its rectangle. Sizes are in canvas units (they scale with the canvas); alignment,
// wrapping, shrinking to fit and the outline or shadow come from the text style. It is drawn in the
// chosen language when the string table holds it (StringTable::Shown).
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 36.0f;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    bool autoSize = false;  // shrink from fontSize down to minFontSize until it fits
    float minFontSize = 12.0f;
    float lineSpacing = 1.0f;
    TextEffect effect = TextEffect::None;
    Color effectColor = Color::FromHex(0x1a1230);
    float effectSize = 3.0f;  // outline width or shadow offset, canvas units
    bool translated = true;   // off for what a player typed: a name is drawn as written, in any language

    // The style at a scale of output pixels per canvas unit.
    TextStyle StyleAt(float pixelScale, Color finalColor) const;
    // The size the text wants at its font size, in canvas units (needs the render system's fonts; zero
    // without).
    Vector2 PreferredSize(float maxWidth = 0.0f) const;

    void Paint(UiPainter& painter) const override;
    // The text as drawn: in the chosen language unless drawn as written.
    const std::string& Shown() const;
};

}  // namespace tikkel
