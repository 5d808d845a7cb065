/*
 * Checks that ParseJsonText answers text that is too deep, too large or incomplete with false and
 * an error message. One test runs a table of accepted and refused texts, the other checks the byte
 * limit and what becomes of the output value.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/system/JsonText.h"

namespace tikkel {
namespace {

// Puts all openings before all closings: a depth of 2 gives "[[]]".
std::string Nested(size_t depth, const std::string& open = "[", const std::string& close = "]") {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += open;
    for (size_t i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JsonTextTest, RefusesTextNestedPastTheLimitWithoutOverflowingTheStack) {
    struct Case {
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {Nested(JsonLimits::kDefaultMaxDepth), true},
        {Nested(JsonLimits::kDefaultMaxDepth + 1), false},
        // The remote answer that once crashed every start.
        {"{\"GameRemote\":" + Nested(100000) + "}", false},
        {Nested(50000, "{\"a\":", "}"), false},
        {"{\"Coin\":12,\"List\":[1,[2,{\"x\":[3]}]]}", true},
        {"{\"Coin\":", false},
        {"", false},
    };
    for (const Case& c : cases) {
        nlohmann::json out;
        std::string error;
        EXPECT_EQ(ParseJsonText(c.text, out, error), c.accepted) << c.text.substr(0, 40);
        // The error must be empty exactly when the text is accepted.
        EXPECT_EQ(error.empty(), c.accepted) << error;
        if (c.accepted) {
            EXPECT_FALSE(out.dump().empty());
        }
    }
}

TEST(JsonTextTest, RefusesTextLargerThanTheLimitAndKeepsTheOutputUntouched) {
    nlohmann::ordered_json out = {{"kept", true}};
    std::string error;
    // The text is 9 bytes long, so a limit of 8 refuses it by one byte and the limit of 9 below
    // just lets it through.
    EXPECT_FALSE(ParseJsonText("[1, 2, 3]", out, error, JsonLimits{.maxBytes = 8}));
    EXPECT_NE(error.find("larger than 8 bytes"), std::string::npos);
    EXPECT_EQ(out.dump(), "{\"kept\":true}");
    EXPECT_TRUE(ParseJsonText("[1, 2, 3]", out, error, JsonLimits{.maxBytes = 9}));
    EXPECT_EQ(out.dump(), "[1,2,3]");
}

}  // namespace
}  // namespace tikkel
