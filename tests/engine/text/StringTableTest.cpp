/*
 * Loads small string tables from a scratch assets folder and checks which text is shown for the
 * chosen language. Each test writes its rows through LoadTable, picks a language and compares what
 * Shown returns. The table and the assets directory are static, so the fixture clears the one and
 * restores the other after each test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/system/FileSystem.h"
#include "engine/text/StringTable.h"

namespace tikkel {
namespace {

// A table of its own in a scratch assets folder, one per test: the tests run side by side.
class StringTableTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    // Read when the fixture is built, before SetUp replaces the directory, so TearDown can put it
    // back.
    std::filesystem::path previous = FileSystem::AssetsDirectory();

    void SetUp() override {
        // mkdtemp overwrites the X's in place with a unique ending, so it needs a writable string,
        // which afterwards holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "tikkel-strings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        FileSystem::SetAssetsDirectory(dir);
    }
    void TearDown() override {
        StringTable::Clear();
        FileSystem::SetAssetsDirectory(previous);
        std::filesystem::remove_all(dir);
    }
    // Wraps the given rows, already separated by commas, in a table whose languages are zh and en,
    // in that order.
    bool LoadTable(const std::string& texts, std::vector<std::string>* errors = nullptr) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Load reads it.
        std::ofstream(dir / "t.json")
            << R"({"languages":[{"code":"zh","name":"中文"},{"code":"en","name":"English"}],)"
            << R"("texts":[)" << texts << "]}";
        return StringTable::Load("t.json", errors);
    }
};

TEST_F(StringTableTest, ATextOfEitherLanguageIsShownInTheChosenOne) {
    ASSERT_TRUE(
        LoadTable(R"({"zh":"时间到！","en":"Time's up!"},{"zh":"获得 {0} 金币","en":"You got {0} coins"},)"
                  R"({"zh":"{0}秒","en":"{0}s"},{"zh":"进度未保存：{0}","en":"Progress not saved: {0}"},)"
                  R"({"zh":"磁盘空间不足","en":"No space left on device"})"));
    EXPECT_EQ(StringTable::language(), "zh") << "the first language until one is chosen";
    struct Case {
        const char* language;
        const char* text;
        const char* shown;
    };
    // A text is looked up in either language. "You got 200 coins" fits "You got {0} coins", so 200
    // is carried over into the Chinese row. A known text followed by a count such as "(2/5)" is
    // translated and keeps the count, but one followed by a letter is left alone.
    for (const Case c :
         {Case{"zh", "Time's up!", "时间到！"}, Case{"zh", "时间到！", "时间到！"},
          Case{"en", "时间到！", "Time's up!"}, Case{"en", "You got 200 coins", "You got 200 coins"},
          Case{"zh", "You got 200 coins", "获得 200 金币"}, Case{"en", "获得 7 金币", "You got 7 coins"},
          Case{"en", "Nori", "Nori"}, Case{"zh", "+100", "+100"}, Case{"zh", "", ""},
          Case{"en", "时间到！(2/5)", "Time's up!(2/5)"}, Case{"en", "时间到！ 3", "Time's up! 3"},
          Case{"en", "时间到！x", "时间到！x"}, Case{"zh", "5s", "5秒"}, Case{"en", "12秒", "12s"},
          // Framed by an ending alone, only a number fills the frame: a name ending in "s" stays a name.
          Case{"zh", "Chris", "Chris"},
          // A row's text inside a frame is shown in the chosen language with it.
          Case{"zh", "Progress not saved: No space left on device", "进度未保存：磁盘空间不足"},
          Case{"zh", "Progress not saved: Bad luck", "进度未保存：Bad luck"}}) {
        ASSERT_TRUE(StringTable::SetLanguage(c.language));
        EXPECT_EQ(StringTable::Shown(c.text), c.shown) << c.language << ": " << c.text;
    }
    StringTable::SetLanguage("en");
    // A language the table does not list is refused and the choice stays. Changing to a listed one
    // raises the revision.
    const int revision = StringTable::revision();
    EXPECT_FALSE(StringTable::SetLanguage("fr"));
    EXPECT_EQ(StringTable::language(), "en");
    EXPECT_TRUE(StringTable::SetLanguage("zh"));
    EXPECT_GT(StringTable::revision(), revision);
}

TEST_F(StringTableTest, BadRowsAreReportedWithTheirPlaceAndTheOthersKept) {
    std::vector<std::string> errors;
    // Rows are counted from 1. Row 2 has no English, row 3 repeats the English of row 1, row 4 is
    // nothing but a placeholder, and row 5 has a placeholder in one language only. The load still
    // succeeds with what is left.
    ASSERT_TRUE(LoadTable(R"({"zh":"音效","en":"Sound"},{"zh":"音乐"},{"zh":"声音","en":"Sound"},)"
                          R"({"zh":"{0}","en":"{0}"},{"zh":"第 {0} 夜","en":"Night"})",
                          &errors));
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("t.json: text 2 lacks a language"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("text 3: \"Sound\" is already text 1"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("text 4"), std::string::npos) << errors[2];
    EXPECT_NE(errors[3].find("text 5"), std::string::npos) << errors[3];
    StringTable::SetLanguage("en");
    EXPECT_EQ(StringTable::Shown("音效"), "Sound");
    EXPECT_EQ(StringTable::Shown("anything"), "anything") << "no row frames every text";

    // Load adds to the list it is given, so it is emptied first. The two failing loads below then
    // leave one error each.
    errors.clear();
    std::ofstream(dir / "broken.json") << "{\"texts\": 3";
    EXPECT_FALSE(StringTable::Load("broken.json", &errors));
    EXPECT_FALSE(StringTable::Load("missing.json", &errors));
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(StringTable::Shown("音效"), "Sound") << "a failed load keeps the table in use";
}

}  // namespace
}  // namespace tikkel
