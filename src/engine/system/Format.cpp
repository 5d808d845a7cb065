/*
 * Fills numbered placeholders in a text from arguments already turned into FormatArg values.
 * FormatWithArgs walks the pattern once, copying plain characters and replacing each placeholder
 * it understands, and hands numbers that carry a picture after the colon to ApplyNumberPicture.
 */
#include "engine/system/Format.h"

#include <cmath>
#include <cstdio>

namespace tikkel::detail {
namespace {

// Applies a picture such as "00", "0.0" or "00.00" to a number.
std::string ApplyNumberPicture(double value, std::string_view picture) {
    const size_t dot = picture.find('.');
    const int intDigits = static_cast<int>(dot == std::string_view::npos ? picture.size() : dot);
    const int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(picture.size() - dot - 1);
    char buffer[64];
    const bool negative = value < 0;
    // The printf width counts the point and the decimals too: "00.00" gives width 2 + 3 = 5 with 2
    // decimals, so 3.14159 becomes "03.14". The sign is added separately so it takes no digit's
    // place: -5 with "00" becomes "-05".
    std::snprintf(buffer, sizeof buffer, "%0*.*f", intDigits + (decimals > 0 ? decimals + 1 : 0), decimals,
                  std::fabs(value));
    std::string text = negative ? "-" : "";
    text += buffer;
    return text;
}

}  // namespace

std::string FormatWithArgs(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Doubled braces stand for a single one, so "{{0}}" comes out as "{0}" and is not
        // replaced.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c == '{') {
            const size_t close = pattern.find('}', i);
            if (close != std::string_view::npos) {
                const std::string_view inside = pattern.substr(i + 1, close - i - 1);
                const size_t colon = inside.find(':');
                // Without a colon, find gives npos and substr takes the whole inside as the index.
                const std::string_view indexText = inside.substr(0, colon);
                size_t index = 0;
                bool valid = !indexText.empty();
                for (char d : indexText) {
                    if (d < '0' || d > '9')
                        valid = false;
                    else
                        index = index * 10 + static_cast<size_t>(d - '0');
                }
                if (valid && index < args.size()) {
                    const FormatArg& arg = args[index];
                    // A picture applies to numbers only; other arguments ignore it and use their
                    // text.
                    if (colon != std::string_view::npos && arg.isNumber)
                        out += ApplyNumberPicture(arg.number, inside.substr(colon + 1));
                    else
                        out += arg.text;
                    i = close + 1;
                    continue;
                }
            }
        }
        // Also reached by a brace that opens no usable placeholder, which is then copied as it
        // stands.
        out += c;
        ++i;
    }
    return out;
}

}  // namespace tikkel::detail
