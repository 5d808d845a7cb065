/*
 * Checks the lookups of four catalogues: skills by id or by kind, player skins by id, nights by
 * mode and tasks by name. The lists are filled by hand with duplicate keys and then searched. A
 * lookup gives a pointer to the first entry that matches, in list order, or null when none does,
 * so list order decides which duplicate is found.
 */
#include <gtest/gtest.h>

#include "data/catalogues/MapModeResourceData.h"
#include "data/catalogues/MissionIngameData.h"
#include "data/catalogues/SkillInfoData.h"
#include "data/catalogues/SkinResourceData.h"

namespace tikkel {
namespace {

// Fills in just what the lookups compare and the text that tells entries apart; the other fields
// keep their defaults.
SkillInfo Skill(int32_t id, SkillNameType kind, std::string name) {
    SkillInfo info;
    info.id = id;
    info.skillName = kind;
    info.skillNameString = std::move(name);
    return info;
}

// Ids and kinds cross over on purpose: entry "speed" has id 3, which is MoreTime's number.
TEST(CatalogueLookup, SkillsAreFoundByIdAndByKindIndependentlyFirstEntryWinning) {
    SkillInfoData data;
    data.listSkillInfo = {
        Skill(3, SkillNameType::BoostSpeed, "speed"), Skill(1, SkillNameType::MoreTime, "time"),
        Skill(3, SkillNameType::Shield, "second id 3"), Skill(7, SkillNameType::BoostSpeed, "second speed")};
    struct Case {
        const SkillInfo* found;
        const char* expected;
    };
    // Id 3 and BoostSpeed both find "speed", the first of their duplicates. The later entries are
    // still reachable by their other key: "second id 3" through Shield and "second speed" through
    // id 7.
    for (const Case& c : {Case{data.GetSkillInfo(3), "speed"}, Case{data.GetSkillInfo(1), "time"},
                          Case{data.GetSkillInfo(7), "second speed"},
                          Case{data.GetSkillInfo(SkillNameType::BoostSpeed), "speed"},
                          Case{data.GetSkillInfo(SkillNameType::MoreTime), "time"},
                          Case{data.GetSkillInfo(SkillNameType::Shield), "second id 3"}}) {
        // Stops before the next line would read through a null pointer.
        ASSERT_NE(c.found, nullptr) << c.expected;
        EXPECT_EQ(c.found->skillNameString, c.expected);
    }
    EXPECT_EQ(data.GetSkillInfo(2), nullptr);
    EXPECT_EQ(data.GetSkillInfo(SkillNameType::Magnet), nullptr);
    EXPECT_EQ(SkillInfoData{}.GetSkillInfo(0), nullptr);
}

TEST(CatalogueLookup, SkinsNightsAndTasksReturnTheFirstMatchOrNone) {
    SkinResourceData skins;
    skins.listSkinResource = {{0, "a"}, {5, "b"}, {5, "c"}};
    // The id 9 is used here alone, so finding it below would mean that the bot list was searched
    // as well.
    skins.listSkinBot = {{9, "bot"}};
    ASSERT_NE(skins.GetSkinResourceInfo(5), nullptr);
    EXPECT_EQ(skins.GetSkinResourceInfo(5)->icon, "b");
    EXPECT_EQ(skins.GetSkinResourceInfo(-1), nullptr);
    EXPECT_EQ(skins.GetSkinResourceInfo(9), nullptr) << "bot looks are not player skins";

    MapModeResourceData nights;
    nights.ListInfoMap = {{ModeGameType::Night2, "two", "", false, false, false, false},
                          {ModeGameType::Night2, "again", "", false, false, false, false}};
    ASSERT_NE(nights.GetInfoMap(ModeGameType::Night2), nullptr);
    EXPECT_EQ(nights.GetInfoMap(ModeGameType::Night2)->ModeIMG, "two");
    EXPECT_EQ(nights.GetInfoMap(ModeGameType::Night1), nullptr);

    MissionIngameData tasks;
    tasks.missionIngameInfo = {{"wires", MissionIngameName::Wiring, "", "", ""},
                               {"more wires", MissionIngameName::Wiring, "", "", ""}};
    ASSERT_NE(tasks.GetMissionIngameInfo(MissionIngameName::Wiring), nullptr);
    EXPECT_EQ(tasks.GetMissionIngameInfo(MissionIngameName::Wiring)->name, "wires");
    EXPECT_EQ(tasks.GetMissionIngameInfo(MissionIngameName::CloseBox), nullptr);
}

}  // namespace
}  // namespace tikkel
