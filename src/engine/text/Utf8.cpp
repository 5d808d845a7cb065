/*
 * Cleans arbitrary bytes into well-formed UTF-8 and walks the result one code point at a time.
 * Sanitize checks byte sequences against the ranges Lead gives and writes U+FFFD through Append
 * for those that fail. Next, CodePoints and FirstCharacters do no checking of their own, so they
 * need text that is already well formed, such as Sanitize's output. No state is kept between
 * calls.
 */
#include "engine/text/Utf8.h"

namespace tikkel::Utf8 {
namespace {

// One range is enough because only the second byte is ever narrowed; later bytes of a sequence
// take the full 0x80 to 0xBF.
struct LeadInfo {
    int length;         // bytes in the sequence, 0 for a byte that cannot start one
    unsigned char low;  // allowed range of the second byte (rules out overlongs and surrogates)
    unsigned char high;
};

// Continuation bytes, 0xC0, 0xC1 and everything from 0xF5 up fall through to length 0: the last
// two groups could only start overlong forms or values above U+10FFFF.
LeadInfo Lead(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
    // Has to come before the 0xE1 to 0xEF test, which would also match 0xED and let surrogates
    // through.
    if (b == 0xED) return {3, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

}  // namespace

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if (b == '\n' || (b >= 0x20 && b != 0x7F))
                out += static_cast<char>(b);
            else if (b == '\t')
                out += ' ';
            ++i;
            continue;
        }
        const LeadInfo lead = Lead(b);
        if (lead.length == 0) {
            Append(out, kReplacement);
            ++i;
            continue;
        }
        // j stops on the first byte that does not fit. For E2 82 41 that is index 2, so the two
        // bytes before it become one U+FFFD and 'A' is read next. As j is at least i + 1, the
        // outer loop always advances.
        size_t j = i + 1;
        for (int k = 1; k < lead.length; ++k, ++j) {
            if (j >= text.size()) break;
            const auto c = static_cast<unsigned char>(text[j]);
            const unsigned char low = k == 1 ? lead.low : 0x80, high = k == 1 ? lead.high : 0xBF;
            if (c < low || c > high) break;
        }
        if (j - i == static_cast<size_t>(lead.length))
            out.append(text.substr(i, j - i));
        else
            Append(out, kReplacement);  // the valid prefix is one subpart; the failing byte starts afresh
        i = j;
    }
    return out;
}

char32_t Next(std::string_view text, size_t& pos) {
    const auto b = static_cast<unsigned char>(text[pos]);
    int length = b < 0x80 ? 1 : (b < 0xE0 ? 2 : (b < 0xF0 ? 3 : 4));
    // The shift leaves just the payload bits of the lead byte: length 3 gives the mask 0x0F, so
    // 0xE2 contributes 2.
    char32_t cp = length == 1 ? b : (b & (0x7F >> length));
    for (int k = 1; k < length && pos + static_cast<size_t>(k) < text.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos + static_cast<size_t>(k)]) & 0x3F);
    pos += static_cast<size_t>(length);
    return cp;
}

size_t CodePoints(std::string_view text) {
    size_t count = 0;
    // Every code point has exactly one byte that is not of the form 10xxxxxx, so counting those
    // needs no decoding.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string FirstCharacters(std::string_view text, size_t count) {
    std::string cut;
    size_t pos = 0;
    // The cut falls between code points, not between visible characters: a letter and its
    // combining mark count as two.
    for (size_t i = 0; i < count && pos < text.size(); ++i) Append(cut, Next(text, pos));
    return cut;
}

}  // namespace tikkel::Utf8
