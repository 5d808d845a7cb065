/*
 * Checks that the texts players read exist in both Chinese and English, and that the chosen
 * language survives a restart. The layout and catalogue tests walk the game's own JSON assets,
 * collect the texts and look each one up in the string table, so a new text without a row fails
 * here. The table and the preferences are shared by the whole process, so the fixture resets them
 * around each test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "data/GameLanguage.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Preferences.h"
#include "engine/text/StringTable.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

class GameLanguageTest : public ::testing::Test {
protected:
    test::ScopedDataDir dataDir;
    void SetUp() override {
        // Preferences are reloaded before Init because Init reads the saved choice, which must
        // come from this test's folder and not from an earlier one.
        Preferences::Reload();
        StringTable::Clear();
        GameLanguage::Init();
        ASSERT_EQ(StringTable::languages().size(), 2u) << "the game's table did not load";
    }
    void TearDown() override {
        StringTable::Clear();
        Preferences::Reload();
    }
};

// Words a player reads: two Latin letters in a row, or a Chinese character (U+4E00 to U+9FFF, whose
// UTF-8 lead bytes are 0xE4 to 0xE9).
bool HasWords(const std::string& text) {
    // A lone letter does not count, so "x3" has no words while "OK" has. The casts matter because
    // isalpha is undefined for negative values, which bytes above 0x7F become where char is
    // signed.
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0xE4 && byte <= 0xE9) return true;
        if (i + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[i])) &&
            std::isalpha(static_cast<unsigned char>(text[i + 1])))
            return true;
    }
    return false;
}

void CollectTexts(const nlohmann::json& node, std::set<std::string>& out) {
    if (!node.is_object()) return;
    // Only these three keys are read, at each level of "children"; the set keeps a repeated text
    // once.
    for (const char* key : {"text", "label", "placeholder"})
        if (node.contains(key) && node[key].is_string()) out.insert(node[key].get<std::string>());
    if (node.contains("children"))
        for (const auto& child : node["children"]) CollectTexts(child, out);
}

// Every word a layout of the game shows is in both languages: no screen mixes the two.
TEST_F(GameLanguageTest, EveryLayoutTextOfTheGameHasBothLanguages) {
    std::set<std::string> names = {"Tikkel"};  // the same in both languages
    for (const StringTable::Language& language : StringTable::languages()) names.insert(language.name);
    int checked = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(FileSystem::AssetsDirectory() / "ui")) {
        if (entry.path().extension() != ".json") continue;
        std::set<std::string> texts;
        // Parsing without exceptions turns a malformed file into a discarded value, which is no
        // object and so yields no texts.
        CollectTexts(nlohmann::json::parse(*FileSystem::ReadFile(entry.path()), nullptr, false), texts);
        for (const std::string& text : texts) {
            if (names.count(text) || !HasWords(text)) continue;
            ++checked;
            // Comparing the two results works whichever language the layout is written in: a text
            // without a row comes out the same both times.
            StringTable::SetLanguage("zh");
            const std::string zh = StringTable::Shown(text);
            StringTable::SetLanguage("en");
            const std::string en = StringTable::Shown(text);
            EXPECT_NE(zh, en) << entry.path().filename() << ": \"" << text << "\" has no row";
        }
    }
    // Without a minimum, the test would also pass if the walk found no texts.
    EXPECT_GT(checked, 50);
}

void CollectChinese(const nlohmann::json& node, std::set<std::string>& out) {
    // Only strings that begin with a non-ASCII byte are taken, so a text that opens with a digit
    // or a Latin letter is left out.
    if (node.is_string() && HasWords(node.get<std::string>()) && !node.get<std::string>().empty() &&
        static_cast<unsigned char>(node.get<std::string>().front()) >= 0x80)
        out.insert(node.get<std::string>());
    if (node.is_structured())
        for (const auto& child : node) CollectChinese(child, out);
}

// The names and descriptions the catalogues give boosters, mini-tasks and nights have their English.
TEST_F(GameLanguageTest, EveryCatalogueTextHasItsEnglish) {
    std::set<std::string> texts;
    for (const auto& entry :
         std::filesystem::directory_iterator(FileSystem::AssetsDirectory() / "catalogues"))
        if (entry.path().extension() == ".json")
            CollectChinese(nlohmann::json::parse(*FileSystem::ReadFile(entry.path()), nullptr, false), texts);
    ASSERT_GT(texts.size(), 30u);
    StringTable::SetLanguage("en");
    for (const std::string& text : texts)
        EXPECT_NE(StringTable::Shown(text), text) << "\"" << text << "\" has no row";
}

// The game's own Chinese texts stand as they are in 中文, each with its English.
TEST_F(GameLanguageTest, TheGamesChineseTextsStandAsTheyAreAndHaveTheirEnglish) {
    for (const char* text :
         {"时间到！", "奖励成功", "第一天", "第二天", "第三天", "第四天", "第五天", "第六天", "第七天"}) {
        StringTable::SetLanguage("zh");
        EXPECT_EQ(StringTable::Shown(text), text);
        StringTable::SetLanguage("en");
        EXPECT_NE(StringTable::Shown(text), text) << text;
    }
    StringTable::SetLanguage("en");
    // Numbers and line breaks inside a text carry over into the English.
    EXPECT_EQ(StringTable::Shown("磁卡 3次"), "Card 3×");
    EXPECT_EQ(StringTable::Shown("触摸：\n3/9"), "Touched:\n3/9");
}

TEST_F(GameLanguageTest, TheChoiceIsKeptAndTheFirstStartFollowsTheSystem) {
    EXPECT_EQ(GameLanguage::Next("zh"), "en");
    EXPECT_EQ(GameLanguage::Next("en"), "zh");
    EXPECT_FALSE(GameLanguage::Set("fr"));
    ASSERT_TRUE(GameLanguage::Set("zh"));
    ASSERT_TRUE(GameLanguage::Set("en"));
    // Moves the table alone to Chinese, so the return to English after Init can only come from the
    // saved choice.
    StringTable::SetLanguage("zh");
    GameLanguage::Init();  // as the next start does
    EXPECT_EQ(StringTable::language(), "en");

    struct Case {
        const char* locale;
        const char* language;
    };
    const char* saved = std::getenv("LANGUAGE");
    // The value is copied because setenv may invalidate the pointer from getenv; afterwards
    // `saved` only tells whether the variable was set.
    const std::string before = saved ? saved : "";
    // The variable may list several locales: "de_DE:zh_TW" skips German, which the game lacks, and
    // takes Chinese. With no match at all, as for "fr_FR", English is used.
    for (const Case c :
         {Case{"zh_CN", "zh"}, Case{"en_GB", "en"}, Case{"de_DE:zh_TW", "zh"}, Case{"fr_FR", "en"}}) {
        ::setenv("LANGUAGE", c.locale, 1);
        EXPECT_EQ(GameLanguage::SystemLanguage(), c.language) << c.locale;
    }
    saved ? ::setenv("LANGUAGE", before.c_str(), 1) : ::unsetenv("LANGUAGE");
    Preferences::DeleteKey(GameLanguage::kKey);
    ::setenv("LANGUAGE", "zh_CN", 1);
    GameLanguage::Init();
    EXPECT_EQ(StringTable::language(), "zh") << "no choice yet: the system's language";
    saved ? ::setenv("LANGUAGE", before.c_str(), 1) : ::unsetenv("LANGUAGE");
}

}  // namespace
}  // namespace tikkel
