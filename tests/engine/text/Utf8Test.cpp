/*
 * Checks that Sanitize turns arbitrary bytes into well-formed UTF-8 and that Next and Append agree
 * on the result. Fixed cases pin the number of replacement characters for each kind of damage, a
 * round trip decodes and re-encodes clean text, and a large test file is sanitised twice.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/system/FileSystem.h"
#include "engine/text/Utf8.h"

namespace tikkel {
namespace {

// U+FFFD, the replacement character, as its three UTF-8 bytes.
const std::string kFffd = "\xEF\xBF\xBD";

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(Utf8, ReplacesEachMaximalInvalidSubpart) {
    // The replacement count depends on how far a sequence was still valid. E4 BB is a good start
    // cut short, so it gives one; in ED A0 80 the second byte is already illegal after ED, so each
    // of the three bytes gives its own.
    const struct {
        const char* name;
        // Some literals are split because a hex escape takes in every hex digit after it: \xBF
        // followed by b would be read as one escape. The controls case passes its length, 10, as
        // the text would otherwise end at the embedded null; a tab becomes a space, a newline
        // stays and the other controls vanish.
        std::string input, expected;
    } cases[] = {
        {"valid mixed", "ab 任务完成 \xF0\x9F\x98\x80", "ab 任务完成 \xF0\x9F\x98\x80"},
        {"lone continuation bytes",
         "a\x80\xBF"
         "b",
         "a" + Repeat(kFffd, 2) + "b"},
        {"truncated three-byte sequence",
         "\xE4\xBB"
         "x",
         kFffd + "x"},
        {"truncated at the end", "ok\xF0\x9F\x98", "ok" + kFffd},
        {"overlong slash", "\xC0\xAF", Repeat(kFffd, 2)},
        {"overlong three-byte", "\xE0\x80\xAF", Repeat(kFffd, 3)},
        {"surrogate half", "\xED\xA0\x80", Repeat(kFffd, 3)},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", Repeat(kFffd, 4)},
        {"impossible bytes", "\xFE\xFF", Repeat(kFffd, 2)},
        {"lead followed by a new lead", "\xE4\xE4\xBB\xBB", kFffd + "\xE4\xBB\xBB"},
        {"controls", std::string("a\0b\tc\r\nd\x1b\x7f", 10), "ab c\nd"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8::Sanitize(c.input), c.expected) << c.name;
}

TEST(Utf8, NextDecodesWhatSanitizeKeeps) {
    const std::string text = Utf8::Sanitize("A\xC3\xA9任\xF0\x9F\x98\x80\xFF");
    std::vector<char32_t> points;
    // Next moves pos past the character it decodes, here 0, 1, 3, 6, 10 and 13, which is why the
    // loop has no step of its own.
    for (size_t pos = 0; pos < text.size();) points.push_back(Utf8::Next(text, pos));
    EXPECT_EQ(points, (std::vector<char32_t>{U'A', U'\u00E9', U'任', U'\U0001F600', Utf8::kReplacement}));
    std::string rebuilt;
    for (char32_t p : points) Utf8::Append(rebuilt, p);
    EXPECT_EQ(rebuilt, text);
}

// The stress-test file is full of malformed sequences: sanitised it must be well-formed, and a
// second pass must change nothing.
TEST(Utf8, StressTestFileComesOutWellFormed) {
    const std::filesystem::path file =
        std::filesystem::path(TIKKEL_SHARED_TESTDATA_DIR) / "text" / "UTF-8-test.txt";
    const auto bytes = FileSystem::ReadFile(file);
    if (!bytes) GTEST_SKIP() << "shared test data not found at " << file;
    const std::string clean = Utf8::Sanitize(*bytes);
    // Anything still malformed would be replaced by the second pass, so an unchanged result stands
    // for well-formedness.
    EXPECT_EQ(Utf8::Sanitize(clean), clean);
    EXPECT_NE(clean.find(kFffd), std::string::npos);
    EXPECT_NE(clean.find("\xCE\xBA\xE1\xBD\xB9\xCF\x83\xCE\xBC\xCE\xB5"), std::string::npos)
        << "valid text survives";
}

}  // namespace
}  // namespace tikkel
