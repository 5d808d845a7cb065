#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/app/GameProcess.h"

namespace tikkel {
namespace {

using test::RunGame;
using test::ScratchDir;
using Json = nlohmann::json;

// A walk through the screens a player reaches: steps, with {"dump": "NAME"} where a screen is to be read.
struct Walk {
    const char* name;
    const char* scene;
    const char* steps;
};

const Walk kWalks[] = {
    // The first start with its name left empty, the home screen and every popup it opens.
    {"Home", "HomeScene",
     R"({"wait":2},{"dump":"firstProfile"},{"tap":"okButton"},{"wait":1.5},{"dump":"home"},)"
     R"({"open":"Popup/SettingPopup"},{"wait":1.5},{"dump":"settings"},{"key":"escape"},{"wait":1},)"
     R"({"open":"Popup/DailyRewardPopup"},{"wait":2.5},{"dump":"daily"},{"key":"escape"},{"wait":1},)"
     R"({"open":"Popup/NotEnoughCoinPopup"},{"wait":1.5},{"dump":"moreCoins"},{"key":"escape"},{"wait":1},)"
     R"({"open":"Popup/NewSkinPopup"},{"wait":3.5},{"dump":"newSkin"},{"key":"escape"},{"wait":1},)"
     R"({"open":"Popup/ShopBoosterPopup"},{"wait":1.5},{"dump":"boosters"})"},
    // The key night from the side choice to its HUD, its settings and every popup a night can end on.
    {"KeyNight", "GamePlayMenu",
     R"({"wait":2},{"dump":"side"},{"tap":"btnChooseTikkel"},{"wait":1.5},{"dump":"shop"},)"
     R"({"tap":"closeButton"},{"wait":3},{"dump":"hud"},{"tap":"settingButton"},{"wait":1.5},)"
     R"({"dump":"settings"},{"tap":"resumeButton"},{"wait":1},{"open":"Popup/MoreTimePopup"},{"wait":3.5},)"
     R"({"dump":"moreTime"},{"open":"Popup/RevivePopup"},{"wait":2.5},{"dump":"revive"},)"
     R"({"open":"Popup/LosePopup"},{"wait":2},{"dump":"lose"},{"open":"Popup/WinPopup"},{"wait":3.5},)"
     R"({"dump":"win"},{"open":"Popup/WinModeRunTopDownPopup"},{"wait":3.5},{"dump":"raceWin"})"},
    // The last seconds of the key night, when pointers with their distances lead to the keys.
    {"KeyNightPointers", "GamePlayMenu",
     R"({"wait":2},{"tap":"btnChooseTikkel"},{"wait":1.5},{"tap":"closeButton"},{"wait":36},{"dump":"pointers"})"},
    // The other nights' HUDs, reached from their home tiles: machines, a monster's catch, the race.
    {"OtherNights", "HomeScene",
     R"({"wait":1},{"tap":"okButton"},{"wait":1},{"tap":"Night3"},{"until":{"scene":"GamePlayMenu"},"timeout":20},)"
     R"({"wait":2},{"tap":"btnChooseTikkel"},{"wait":1},{"tap":"closeButton"},{"wait":3},{"dump":"machines"},)"
     R"({"key":"escape"},{"wait":1},{"tap":"homeButton"},{"wait":2},{"tap":"btnCloseAd","optional":true},)"
     R"({"until":{"scene":"HomeScene"},"timeout":20},{"wait":1},{"tap":"Night2"},)"
     R"({"until":{"scene":"GamePlayMenu"},"timeout":20},{"wait":2},{"tap":"btnChoosePlushorMonster"},{"wait":1},)"
     R"({"tap":"closeButton"},{"wait":3},{"dump":"monster"},{"key":"escape"},{"wait":1},{"tap":"homeButton"},)"
     R"({"wait":2},{"tap":"btnCloseAd","optional":true},{"until":{"scene":"HomeScene"},"timeout":20},)"
     R"({"wait":1},{"tap":"Night4"},{"until":{"scene":"GamePlayMenu"},"timeout":20},{"wait":2},)"
     R"({"tap":"closeButton"},{"wait":3},{"dump":"race"})"},
    // Every mini-task as it opens, and the lines its code writes as it is played.
    {"MiniTasks", "MiniTasks",
     R"({"wait":1},{"tap":"Wiring"},{"wait":1.5},{"dump":"Wiring"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"MonitorTree"},{"wait":1.5},{"dump":"MonitorTree"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"RebootWifi"},{"wait":1.5},{"dump":"RebootWifi"},{"tap":"buttonImage"},{"wait":0.5},)"
     R"({"dump":"RebootWifiReleased"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"ChangeTemperature"},{"wait":1.5},{"dump":"ChangeTemperature"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"EmptyGarbage"},{"wait":1.5},{"dump":"EmptyGarbage"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"ReplaceWaterJug"},{"wait":1.5},{"dump":"ReplaceWaterJug"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"WashingMachine"},{"wait":1.5},{"tap":"btnDoor"},{"wait":0.5},{"dump":"WashingMachineOpen"},)"
     R"({"tap":"btnDoor"},{"wait":0.5},{"dump":"WashingMachineShut"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"UploadFile"},{"wait":1.5},{"tap":"uploadBtn"},{"wait":1.5},{"dump":"UploadFile"},)"
     R"({"key":"escape"},{"wait":1.2},)"
     R"({"tap":"ConveyorBelt"},{"wait":1.5},{"dump":"ConveyorBelt"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"Beverage"},{"wait":1.5},{"dump":"Beverage"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"Camera"},{"wait":1.5},{"dump":"Camera"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"MemoryButton"},{"wait":1.5},{"dump":"MemoryButton"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"Memory2Button"},{"wait":1.5},{"dump":"Memory2Button"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"PianoMemory"},{"wait":1.5},{"dump":"PianoMemory"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"CameraTivi"},{"wait":1.5},{"dump":"CameraTivi"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"CharcoalDisc"},{"wait":1.5},{"dump":"CharcoalDisc"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"FindBear"},{"wait":1.5},{"dump":"FindBear"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"PutBox"},{"wait":1.5},{"dump":"PutBox"},{"key":"escape"},{"wait":1.2},)"
     R"({"tap":"CloseBox"},{"wait":1.5},{"dump":"CloseBox"})"},
};

struct Language {
    const char* locale;
    const char* code;
    const char* unnamedPlayer;  // what a first name left empty becomes
};

// Latin words a Chinese screen may show: the game's name, the version's "V", a count's "x", the degree sign's
// C.
bool AllowedInChinese(const std::string& word) {
    static const std::set<std::string> allowed = {"Tikkel", "V", "x", "°C"};
    return allowed.count(word) > 0;
}

// What on a screen of that language is in the other one.
std::vector<std::string> OtherLanguage(const std::string& text, const std::string& code) {
    std::vector<std::string> found;
    if (code == "zh") {
        static const std::regex latin("(?:°)?[A-Za-z]+");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), latin); it != std::sregex_iterator();
             ++it)
            if (!AllowedInChinese(it->str())) found.push_back(it->str());
    } else {
        // A Chinese character: U+4E00 to U+9FFF, or the full-width signs U+3000 to U+303F and U+FF00 to
        // U+FFEF.
        for (size_t i = 0; i + 2 < text.size(); ++i) {
            const auto a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(text[i + 1]);
            if ((a >= 0xE4 && a <= 0xE9) || (a == 0xE3 && b == 0x80) ||
                (a == 0xEF && (b == 0xBC || b == 0xBD)))
                found.push_back(text.substr(i, 3));
        }
    }
    return found;
}

void PrintTo(const Walk& walk, std::ostream* out) {
    *out << walk.name;
}

class ScreenLanguageTest : public ::testing::TestWithParam<Walk> {};

// No screen a player reaches mixes the two languages: every text a layout, a catalogue or the code writes is
// drawn in the chosen one (a text with no row in the table stays as written and is caught here), and no
// name on any screen is the record's default "Player 0".
TEST_P(ScreenLanguageTest, EveryTextOnEveryScreenIsInTheChosenLanguage) {
    const Walk& walk = GetParam();
    for (const Language language : {Language{"zh_CN", "zh", "玩家"}, Language{"en_US", "en", "Player"}}) {
        SCOPED_TRACE(language.code);
        ScratchDir dir(std::string("language-") + walk.name + "-" + language.code);
        // The dumps go into the scratch folder, named after their screens.
        std::string steps = walk.steps;
        std::vector<std::string> screens;
        for (size_t at = steps.find(R"({"dump":")"); at != std::string::npos;
             at = steps.find(R"({"dump":")", at + 1)) {
            const size_t name = at + 9, end = steps.find('"', name);
            screens.push_back(steps.substr(name, end - name));
            steps.replace(name, end - name, (dir.path() / (screens.back() + ".json")).string());
        }
        const auto script = dir.Write("s.json", "[" + steps + R"(,{"quit":true}])");
        const auto run = RunGame(
            "--headless --seed 5 --scene " + std::string(walk.scene) + " --script '" + script.string() + "'",
            dir.path() / "data", std::string("LANGUAGE=") + language.locale);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        for (const std::string& screen : screens) {
            std::ifstream in(dir.path() / (screen + ".json"));
            const Json dump = Json::parse(in, nullptr, false);
            ASSERT_TRUE(dump.is_object() && dump.contains("texts")) << screen;
            EXPECT_GT(dump["texts"].size(), 0u) << screen;
            for (const Json& text : dump["texts"]) {
                const std::string shown = text["text"];
                EXPECT_EQ(shown.find("Player 0"), std::string::npos) << screen << ": " << text["path"];
                if (text.value("asWritten", false)) continue;  // a name, drawn as typed
                if (text["path"].get<std::string>().find("/MiniTaskList/") != std::string::npos)
                    continue;  // the development list that opens the mini-tasks
                const auto other = OtherLanguage(shown, language.code);
                EXPECT_TRUE(other.empty()) << screen << ": " << text["path"] << " shows \"" << shown << "\"";
            }
            if (screen == "home") {
                EXPECT_EQ(dump["save"]["PlayerName"], language.unnamedPlayer);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, ScreenLanguageTest, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& walk) {
                             return std::string(walk.param.name);
                         });

}  // namespace
}  // namespace tikkel
