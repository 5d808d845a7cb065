#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tikkel {

// Breaks sanitised UTF-8 into lines no wider than maxWidth: at line feeds, at spaces, and between
// Chinese or Japanese characters (never before closing punctuation). A word wider than the line is
// broken between its characters. maxWidth <= 0 breaks at line feeds only.
class LineBreaker {
public:
    using Measure = std::function<float(const std::string&)>;
    static std::vector<std::string> Break(std::string_view text, float maxWidth, const Measure& measure);
    // Characters a line may break before and after without a space.
    static bool IsIdeographic(char32_t c);
    static bool IsClosingPunctuation(char32_t c);
};

}  // namespace tikkel
