/*
 * Wraps text greedily, using a width function supplied by the caller. Each paragraph between line
 * feeds is cut into pieces that should stay whole, and pieces are added to the current line while
 * its measured width fits. A piece too wide for a line of its own is split by character, and what
 * is left of it starts the line that the next pieces continue.
 */
#include "engine/text/LineBreaker.h"

#include "engine/text/Utf8.h"

namespace tikkel {
namespace {

// Pieces a line is built of: words with their trailing spaces, or single ideographs.
std::vector<std::string> Pieces(std::string_view paragraph) {
    // Joined together, the pieces give back the paragraph exactly. "ab cd" becomes "ab " and "cd";
    // "你好，ok" becomes "你", "好，" and "ok".
    std::vector<std::string> pieces;
    std::string current;
    bool afterSpace = false, afterIdeograph = false;
    size_t pos = 0;
    while (pos < paragraph.size()) {
        const size_t start = pos;
        const char32_t c = Utf8::Next(paragraph, pos);
        const std::string_view bytes = paragraph.substr(start, pos - start);
        if (c == ' ') {
            current += bytes;
            afterSpace = true;
            continue;
        }
        // Tested before the ideograph check because marks such as 0xFF0C are in both sets and
        // would otherwise start a piece. After a space the mark is treated like any other
        // character.
        if (LineBreaker::IsClosingPunctuation(c) && !afterSpace) {
            current += bytes;  // stays with what it closes
            continue;
        }
        const bool ideograph = LineBreaker::IsIdeographic(c);
        if ((afterSpace || ideograph || afterIdeograph) && !current.empty()) {
            pieces.push_back(std::move(current));
            current.clear();
        }
        current += bytes;
        afterSpace = false;
        afterIdeograph = ideograph;
    }
    if (!current.empty()) pieces.push_back(std::move(current));
    return pieces;
}

std::string TrimTrailingSpaces(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// Splits a piece too wide for any line between its characters.
void BreakLongPiece(const std::string& piece, float maxWidth, const LineBreaker::Measure& measure,
                    std::vector<std::string>& lines, std::string& line) {
    size_t pos = 0;
    while (pos < piece.size()) {
        const size_t start = pos;
        Utf8::Next(piece, pos);
        const std::string candidate = line + piece.substr(start, pos - start);
        // The check for an empty line lets a character wider than maxWidth stand alone, so every
        // pass uses up a character. With unit-wide characters and a width of 3, "abcdefg" adds
        // "abc" and "def" and leaves "g" in line.
        if (!line.empty() && measure(TrimTrailingSpaces(candidate)) > maxWidth) {
            lines.push_back(TrimTrailingSpaces(std::move(line)));
            line = piece.substr(start, pos - start);
        } else {
            line = candidate;
        }
    }
}

}  // namespace

bool LineBreaker::IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool LineBreaker::IsClosingPunctuation(char32_t c) {
    switch (c) {
        case '.':
        case ',':
        case '!':
        case '?':
        case ';':
        case ':':
        case ')':
        case ']':
        case '}':
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF01:
        case 0xFF1F:
        case 0xFF1B:
        case 0xFF1A:
        case 0xFF09:
        case 0x300D:
        case 0x300F:
        case 0x3011:
        case 0x300B:
        case 0x2026:
            return true;
        default:
            return false;
    }
}

std::vector<std::string> LineBreaker::Break(std::string_view text, float maxWidth, const Measure& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        // Without a width limit the paragraph is kept as it is, trailing spaces included.
        if (maxWidth <= 0.0f) {
            lines.emplace_back(paragraph);
        } else {
            std::string line;
            for (const std::string& piece : Pieces(paragraph)) {
                const std::string candidate = line + piece;
                // Trailing spaces don't count towards the width: at width 5 with unit-wide
                // characters, "ab cd " still fits and "ef" goes to the next line.
                if (measure(TrimTrailingSpaces(candidate)) <= maxWidth) {
                    line = candidate;
                    continue;
                }
                // The line is empty when the paragraph's first piece is already too wide; pushing
                // it would add a blank line.
                if (!line.empty()) lines.push_back(TrimTrailingSpaces(std::move(line)));
                line.clear();
                if (measure(TrimTrailingSpaces(piece)) <= maxWidth)
                    line = piece;
                else
                    BreakLongPiece(piece, maxWidth, measure, lines, line);
            }
            // Runs for empty paragraphs too, so "a\n\nb" gives three lines and empty text gives
            // one.
            lines.push_back(TrimTrailingSpaces(std::move(line)));
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace tikkel
