/*
 * Tests reading typed values out of a JSON settings file, and above all what is logged when a
 * value is missing or wrong. Every case pairs the value left in the caller's variable with the
 * exact list of error messages, so an extra report fails a test just as a missing one does.
 * ReadEach runs the tables for single values; the other tests cover whole files and nested
 * sections.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/settings/SettingsFile.h"
#include "tests/support/LogCapture.h"

namespace tikkel {
namespace {

// Keeps only the error level, so messages of other levels do not disturb the exact comparisons.
std::vector<std::string> Errors(const test::LogCapture& log) {
    std::vector<std::string> errors;
    for (const auto& m : log.messages)
        if (m.level == LogLevel::Error) errors.push_back(m.text);
    return errors;
}

// One member "v" written as `member` (empty: no member at all), read over `start`.
template <class T>
struct Case {
    const char* member;
    T expected;
    const char* error;  // empty: nothing reported
};

// T is named at each call because the braced tables give the compiler nothing to deduce it from.
// The optional check is handed on to Read unchanged.
template <class T, class... Check>
void ReadEach(const std::vector<Case<T>>& cases, T start, Check... check) {
    for (const Case<T>& c : cases) {
        SCOPED_TRACE(c.member);
        // A new capture for each case, opened before the parse, so that reports from parsing count
        // too and none carry over from the case before.
        test::LogCapture log;
        // The member is pasted in as raw JSON: 3 gives {"v": 3}, and text must bring its own
        // quotes.
        const std::string text = *c.member ? std::string("{\"v\": ") + c.member + "}" : "{}";
        const auto file = SettingsFile::Parse(text, "s.json");
        ASSERT_TRUE(file);
        T value = start;
        file->Read("v", value, check...);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(Errors(log), *c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    }
}

TEST(SettingsFile, EachKindTakesItsOwnValuesAndReportsAnyOtherKeepingTheDefault) {
    ReadEach<std::string>({{"", "dflt", ""},
                           {R"("Ada")", "Ada", ""},
                           {"3", "dflt", R"(s.json: "v" should be text)"},
                           {"null", "dflt", R"(s.json: "v" should be text)"}},
                          "dflt");
    ReadEach<bool>(
        {{"", true, ""}, {"false", false, ""}, {"0", true, R"(s.json: "v" should be true or false)"}}, true);
    // The key takes the place of {0} in the message. A number that fails the test, such as 0, and
    // a value of another kind, such as "2" or true, get the same message.
    const SettingsFile::NumberCheck positive{[](double v) { return v > 0; },
                                             "collector \"{0}\" should be a positive number"};
    const char* refused = R"(s.json: collector "v" should be a positive number)";
    ReadEach<double>({{"", 9.0, ""},
                      {"2.5", 2.5, ""},
                      {"0", 9.0, refused},
                      {R"("2")", 9.0, refused},
                      {"true", 9.0, refused}},
                     9.0, positive);
    ReadEach<int>({{"7", 7, ""}, {"[7]", 1, R"(s.json: "v" should be a number)"}}, 1);
}

TEST(SettingsFile, AMissingAssetIsSilentAndAnythingButAnObjectIsOneReportNamingTheFile) {
    test::LogCapture log;
    EXPECT_FALSE(SettingsFile::Open("settings/NoSuchSettings.json"));
    EXPECT_TRUE(Errors(log).empty());

    struct BadCase {
        const char* text;
        const char* notAnObject;
        const char* error;
    };
    // A null notAnObject takes the default wording; the last row passes its own and expects it
    // after the file name. A list, a cut-off text and an empty text all count as no object.
    for (const BadCase c : {BadCase{"[1, 2]", nullptr, "s.json: expected a JSON object"},
                            BadCase{"{\"v\": ", nullptr, "s.json: expected a JSON object"},
                            BadCase{"", "not a JSON object", "s.json: not a JSON object"}}) {
        SCOPED_TRACE(c.text);
        test::LogCapture bad;
        EXPECT_FALSE(c.notAnObject ? SettingsFile::Parse(c.text, "s.json", c.notAnObject)
                                   : SettingsFile::Parse(c.text, "s.json"));
        EXPECT_EQ(Errors(bad), std::vector<std::string>{c.error});
    }
}

TEST(SettingsFile, ASectionIsReportedUnderTheFileAndOnlyAnObjectIsOne) {
    test::LogCapture log;
    const auto file = SettingsFile::Parse(R"({"collector": {"url": 3, "name": "n"}, "flat": 4})", "s.json");
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->Section("flat"));
    EXPECT_FALSE(file->Section("absent"));
    const auto collector = file->Section("collector");
    ASSERT_TRUE(collector);
    std::string url = "u", name;
    collector->Read("url", url);
    collector->Read("name", name);
    EXPECT_EQ(url, "u");
    EXPECT_EQ(name, "n");
    // Neither the number under "flat" nor the missing "absent" leaves a report; the one error
    // comes from "url" and does not name the section.
    EXPECT_EQ(Errors(log), std::vector<std::string>{R"(s.json: "url" should be text)"});
}

}  // namespace
}  // namespace tikkel
