#include <gtest/gtest.h>

#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"

namespace tikkel {
namespace {

// One unit of width per character, so the expected lines can be read off the case.
float CountCharacters(const std::string& s) {
    float n = 0;
    for (size_t pos = 0; pos < s.size(); ++n) Utf8::Next(s, pos);
    return n;
}

TEST(LineBreaker, BreaksAtSpacesBetweenIdeographsAndInsideOverlongWords) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* text;
        float width;
        Lines expected;
    } cases[] = {
        {"hello world", 5, {"hello", "world"}},
        {"hello world", 11, {"hello world"}},
        {"a b c d", 3, {"a b", "c d"}},
        {"任务完成开始游戏", 4, {"任务完成", "开始游戏"}},
        {"任务完成。", 4, {"任务完", "成。"}},  // the full stop never starts a line
        {"abcdefgh", 3, {"abc", "def", "gh"}},
        {"one\ntwo three", 0, {"one", "two three"}},
        {"one\n\nthree", 10, {"one", "", "three"}},
        {"Tap 开始游戏 now", 6, {"Tap 开始", "游戏 now"}},
        {"Tap 开始游戏 now", 5, {"Tap 开", "始游戏", "now"}},
        {"", 5, {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineBreaker::Break(c.text, c.width, CountCharacters), c.expected) << c.text;
}

}  // namespace
}  // namespace tikkel
