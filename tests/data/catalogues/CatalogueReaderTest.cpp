/*
 * Feeds JSON text to CatalogueReader and checks what comes back and which problems are recorded.
 * The reader is given a file name, which begins its messages, and a list that it adds errors to
 * while it returns the entries it could read. Skills are tested in depth, with a sound entry
 * beside a broken one; skins, nights, tasks and items get one or two bad inputs apiece. The cases
 * assert exact wording, so a changed message must be changed here as well.
 */
#include <gtest/gtest.h>

#include "data/catalogues/CatalogueReader.h"

namespace tikkel {
namespace {

// A picture every test can rely on.
constexpr const char* kIcon = "art/catalogues/boosters/Shield.svg";

// Builds a complete entry around kIcon, which must exist because the reader checks picture paths.
// Extra fields are placed just before the closing brace, so they have to begin with a comma.
std::string Skill(const std::string& fields) {
    return std::string(R"({"id": 1, "skillName": "Shield", "icon": ")") + kIcon + R"(", "iconOff": ")" +
           kIcon + "\"" + fields + "}";
}

TEST(CatalogueReader, ReadsEveryFieldOfABooster) {
    std::vector<std::string> errors;
    const SkillInfoData data =
        CatalogueReader("skills.json", errors)
            .ReadSkills(
                R"({"listSkillInfo": [)" +
                Skill(R"(, "skillNameString": "护盾", "detail": "d", "skillInfoText": "t", "levelMax": 2,
                 "stats": [{"statsModifier": 1.5}, {"statsModifier": 2}])") +
                "]}");
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(data.listSkillInfo.size(), 1u);
    const SkillInfo& info = data.listSkillInfo[0];
    EXPECT_EQ(info.skillName, SkillNameType::Shield);
    EXPECT_EQ(info.skillNameString, "护盾");
    EXPECT_EQ(info.icon, kIcon);
    EXPECT_EQ(info.levelMax, 2);
    ASSERT_EQ(info.stats.size(), 2u);
    // The modifier was written as the integer 2, which a float field must accept.
    EXPECT_FLOAT_EQ(info.stats[1].statsModifier, 2.0f);
}

// Each broken entry is reported with the file and its place, and only that entry is left out.
TEST(CatalogueReader, ReportsTheFileAndItemOfEachProblemAndKeepsTheRest) {
    struct Case {
        std::string entry;
        std::string error;
    };
    // The first case repeats skillName after the one that Skill wrote, and the later value is the
    // one reported.
    const Case cases[] = {
        {Skill(R"(, "skillName": "Teleport")"),
         "skills.json: listSkillInfo[1]: unknown skillName \"Teleport\""},
        {R"({"id": 1, "skillName": "Shield", "icon": "art/nowhere.svg", "iconOff": ")" + std::string(kIcon) +
             "\"}",
         "skills.json: listSkillInfo[1]: icon \"art/nowhere.svg\" does not exist"},
        {R"({"skillName": "Shield", "icon": "", "iconOff": ""})",
         "skills.json: listSkillInfo[1]: \"id\" is missing"},
        {Skill(R"(, "levelMax": "three")"), "skills.json: listSkillInfo[1]: \"levelMax\" has the wrong type"},
        {Skill(R"(, "stats": [{"modifier": 1}])"), "skills.json: listSkillInfo[1]: a stats entry needs"},
        {"42", "skills.json: listSkillInfo[1]: expected an object"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        // The sound entry takes index 0, which puts the broken one at listSkillInfo[1] in the
        // messages.
        const SkillInfoData data =
            CatalogueReader("skills.json", errors)
                .ReadSkills(R"({"listSkillInfo": [)" + Skill("") + "," + c.entry + "]}");
        ASSERT_EQ(errors.size(), 1u) << c.entry;
        // Compares just the beginning, since the stats message goes on after the part given in its
        // case.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        EXPECT_EQ(data.listSkillInfo.size(), 1u) << c.entry;
    }
}

TEST(CatalogueReader, ReportsBrokenFilesAndTheOtherCataloguesEntries) {
    struct Case {
        std::function<void(CatalogueReader&)> read;
        std::string error;
    };
    // Mode 10 is the first value past the last night. The items case starts with a picture that
    // exists, so the error must point at items[1].
    const Case cases[] = {
        {[](CatalogueReader& r) { r.ReadSkins("{not json"); }, "f.json: not valid JSON"},
        {[](CatalogueReader& r) { r.ReadSkins(R"({"listSkinBot": []})"); },
         "f.json: expected an object with the list \"listSkinResource\""},
        {[](CatalogueReader& r) {
             r.ReadMapModes(R"({"ListInfoMap": [{"modeGameType": 10, "ModeIMG": ""}]})");
         },
         "f.json: ListInfoMap[0]: modeGameType 10 is not a night (0 to 9)"},
        {[](CatalogueReader& r) {
             r.ReadMissions(R"({"missionIngameInfo": [{"name": "x", "missionIngameName": "Juggle",
                                 "normalSprite": "", "completedSprite": ""}]})");
         },
         "f.json: missionIngameInfo[0]: unknown missionIngameName \"Juggle\""},
        {[](CatalogueReader& r) {
             r.ReadItems(R"({"listItemIngame": [{"items": [")" + std::string(kIcon) +
                         R"(", "art/gone.svg"], "itemsWhite": [], "iconWin": ""}]})");
         },
         "f.json: listItemIngame[0]: items[1] \"art/gone.svg\" does not exist"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        CatalogueReader reader("f.json", errors);
        c.read(reader);
        ASSERT_FALSE(errors.empty()) << c.error;
        EXPECT_EQ(errors[0], c.error);
    }
}

}  // namespace
}  // namespace tikkel
