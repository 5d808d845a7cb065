#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace tikkel {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
enum class TextEffect { None, Outline, Shadow };

// How a text is set: sizes are in output pixels.
struct TextStyle {
    int fontSize = 36;
    Color color = Color::White();
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = true;       // break lines to the box width
    bool autoSize = false;  // shrink from fontSize until the text fits the box, down to minFontSize
    int minFontSize = 12;
    float lineSpacing = 1.0f;  // multiple of the font's line height
    TextEffect effect = TextEffect::None;
    Color effectColor = Color::FromHex(0x1a1230);
    float outlineWidth = 3.0f;
    Vector2 shadowOffset{3.0f, 3.0f};
};

}  // namespace tikkel
