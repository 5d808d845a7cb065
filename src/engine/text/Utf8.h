#pragma once

#include <string>
#include <string_view>

namespace tikkel::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Text safe to hand to the font library: every ill-formed sequence becomes one U+FFFD per maximal
// invalid subpart (as Unicode recommends), tabs become spaces, other control characters (NUL
// included) are dropped; line feeds stay.
std::string Sanitize(std::string_view text);

// The code point starting at `pos` of well-formed UTF-8 (Sanitize's output), moving `pos` past it.
char32_t Next(std::string_view text, size_t& pos);
void Append(std::string& out, char32_t codePoint);

// The number of characters (code points) of well-formed UTF-8, and its first `count` characters.
size_t CodePoints(std::string_view text);
std::string FirstCharacters(std::string_view text, size_t count);

}  // namespace tikkel::Utf8
