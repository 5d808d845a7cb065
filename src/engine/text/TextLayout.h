#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace tikkel {

struct TextLine {
    std::string text;
    float width = 0.0f;
};

// A text broken into lines at a chosen font size.
struct TextLayout {
    int fontSize = 0;
    float lineHeight = 0.0f;
    std::vector<TextLine> lines;
    Vector2 size;      // widest line × all lines
    bool fits = true;  // within the box it was laid out for
};

}  // namespace tikkel
