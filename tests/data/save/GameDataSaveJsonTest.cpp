/*
 * Checks the conversion of a GameDataSave to JSON text and back. Two reference points carry the
 * tests: kNewRecord, the exact text of a default record, and FullRecord, whose values make a lost
 * or skipped field show. Reading is lenient about members, which fall back to their defaults and
 * are named in a report when mistyped, but text that is not a JSON object makes the call return
 * false and leaves a new record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/save/GameDataSaveJson.h"

namespace tikkel {
namespace {

// Written out from the record's table by hand, so any drift in names, order or defaults shows.
constexpr const char* kNewRecord =
    R"({"FirstOpen":false,"FirstPlay":false,"Rated":false,"RemoveAds":false,"BoughtBlackFridayReward":false,)"
    R"("GDPR":true,"GDPRShowed":false,"Coin":0,"Diamond":0,"CurrentLevel":0,"LevelUnlocked":0,"CurrentNight":0,)"
    R"("CountGamePlay":0,"CountGoBackHome":0,"CountWinShowMoreDiamond":0,"CurrentLevelRunMode":0,)"
    R"("ListNightGamePlayData":[],"MuteAll":false,"Music":true,"SoundFX":true,"Vibrate":true,"MasterVolume":1.0,)"
    R"("MusicVolume":1.0,"SoundFXVolume":1.0,"skinSelectedID":0,"trySkinSelectedID":-1,"listSkinUnlocked":[0],)"
    R"("lastSkinSelectedID":-1,"ListSkinAdsProgressData":[],"CountRewardLottery":0,"LevelShowLottery":0,)"
    R"("indexOfDayDaily":0,"dayClamReward":0,"day":0,"firstDay":0,"ListPersonalItemData":[],)"
    R"("listSkinIDAddedPersonal":[0],"ListWeaponSkinIDAddedPersonal":[0],"ListPersonalCardOpenedRewardCountData":[],)"
    R"("timeResetPersonal":"","FirstTimeOpenSpin":false,"StartAngleSpin":22.5,"TimeSpin":"","IdSkinSpin":-1,)"
    R"("IdWeaponSkinSpin":-1,"BoughtSpecialPack":false,"TimePackOffer":"","SubDate":"","ListSkillData":[],)"
    R"("PlayerName":"Player 0","SkillBattleSelected":0,"ListSkillBattleUnlocked":[],)"
    R"("ProgressSkinVictoryCurrentCount":0,"ListIdSkinVictoryProgressDisplayed":[],"CurrentChallengeLevel":0})";

// Every field away from its default and every list filled.
GameDataSave FullRecord() {
    // A field added to GameDataSave needs a value here too, or the round trip would pass even if
    // it were never stored.
    GameDataSave r;
    r.FirstOpen = r.FirstPlay = r.Rated = r.RemoveAds = r.BoughtBlackFridayReward = true;
    r.GDPR = false;
    r.GDPRShowed = true;
    r.Coin = 123456;
    r.Diamond = -7;
    r.CurrentLevel = 3;
    r.LevelUnlocked = 5;
    r.CurrentNight = ModeGameType::Night4;
    r.CountGamePlay = 41;
    r.CountGoBackHome = 2;
    r.CountWinShowMoreDiamond = 4;
    r.CurrentLevelRunMode = 28;
    r.ListNightGamePlayData = {{ModeGameType::Night1, true, true, false, true, false, true, 9, 4},
                               {ModeGameType::Night3, true, false, true, false, true, false, 0, 12}};
    r.MuteAll = true;
    r.Music = r.SoundFX = r.Vibrate = false;
    // Has no exact binary form, so it suits the check on short float output in the round trip.
    r.MasterVolume = 0.1f;
    r.MusicVolume = 0.75f;
    r.SoundFXVolume = 0.0f;
    r.skinSelectedID = 11;
    r.trySkinSelectedID = 2;
    r.listSkinUnlocked = {0, 11, 4};
    r.lastSkinSelectedID = 4;
    r.ListSkinAdsProgressData = {{5, 2}, {9, 1}};
    r.CountRewardLottery = 1;
    r.LevelShowLottery = 2;
    r.indexOfDayDaily = 6;
    r.dayClamReward = 357;
    r.day = 3;
    r.firstDay = 350;
    r.ListPersonalItemData = {{1, 2, RewardType::Skin, ItemResourceType::Skin, 14, 3, true, false},
                              {2, 0, RewardType::Item, ItemResourceType::Diamond, 50, 1, false, true}};
    r.listSkinIDAddedPersonal = {0, 14};
    r.ListWeaponSkinIDAddedPersonal = {0, 3};
    r.ListPersonalCardOpenedRewardCountData = {{1, 4}, {2, 8}};
    r.timeResetPersonal = "12/22/2026 23:59:59";
    r.FirstTimeOpenSpin = true;
    r.StartAngleSpin = 247.5f;
    r.TimeSpin = "12/23/2026 00:10:00";
    r.IdSkinSpin = 7;
    r.IdWeaponSkinSpin = 1;
    r.BoughtSpecialPack = true;
    r.TimePackOffer = "x";
    r.SubDate = "y";
    r.ListSkillData = {{1, 3}, {4, 1}};
    // Quotes and a backslash need escaping in JSON, and the Chinese characters take several bytes
    // each in UTF-8.
    r.PlayerName = "夜班 \"Tikkel\" \\ 7";
    r.SkillBattleSelected = SkillNameType::Shield;
    r.ListSkillBattleUnlocked = {SkillNameType::Magnet, SkillNameType::DropStraw};
    r.ProgressSkinVictoryCurrentCount = 2;
    r.ListIdSkinVictoryProgressDisplayed = {14, 15};
    r.CurrentChallengeLevel = 6;
    return r;
}

TEST(GameDataSaveJsonTest, ANewRecordIsWrittenExactlyAsStored) {
    // Compares the whole text, so a renamed, moved or added member fails, as does a changed
    // default.
    EXPECT_EQ(GameDataSaveToJsonText(GameDataSave{}), kNewRecord);
}

TEST(GameDataSaveJsonTest, EmptyObjectAndTheNewRecordsTextBothReadAsANewRecord) {
    for (const char* text : {"{}", kNewRecord}) {
        // Starting from a full record proves that reading resets the members that the text does
        // not mention, instead of keeping their old values.
        GameDataSave record = FullRecord();
        EXPECT_TRUE(GameDataSaveFromJsonText(text, record));
        EXPECT_EQ(record, GameDataSave{});
        EXPECT_EQ(record.listSkinUnlocked, std::vector<int32_t>{0});
        EXPECT_EQ(record.PlayerName, "Player 0");
    }
}

TEST(GameDataSaveJsonTest, AFullRecordRoundTripsByteForByte) {
    const GameDataSave full = FullRecord();
    const std::string text = GameDataSaveToJsonText(full);
    GameDataSave back;
    ASSERT_TRUE(GameDataSaveFromJsonText(text, back));
    EXPECT_EQ(back, full);
    // Equal records could still hide a difference in formatting, so the second writing is compared
    // as text.
    EXPECT_EQ(GameDataSaveToJsonText(back), text);
    // Widening 0.1f to double and printing that in full would give 0.10000000149011612.
    EXPECT_NE(text.find(R"("MasterVolume":0.1,)"), std::string::npos) << text;
    // Enum values are stored as their numbers: Night1 appears as 0.
    EXPECT_NE(
        text.find(R"("ListNightGamePlayData":[{"modeGameType":0,"NightUnlocked":true,"FirstPlayNights":true,)"
                  R"("FirstDeadNights":false,"FirstWinNights":true,"FirstReviveNights":false,)"
                  R"("FirstQuitNights":true,"CountWinNights":9,"CountLoseNights":4},)"),
        std::string::npos);
    EXPECT_NE(
        text.find(R"("ListPersonalItemData":[{"id":1,"idRewardType":2,"rewardType":1,"itemResourceType":3,)"
                  R"("rewardValue":14,"progress":3,"isFlip":true,"isCollected":false},)"),
        std::string::npos);
}

TEST(GameDataSaveJsonTest, ReadingToleratesMissingUnknownAndMistypedMembers) {
    nlohmann::ordered_json stored = nlohmann::ordered_json::parse(GameDataSaveToJsonText(FullRecord()));
    stored.erase("StartAngleSpin");
    stored["AddedByANewerBuild"] = {1, 2, 3};
    stored["ListSkillData"][0]["unknown"] = true;
    GameDataSave record;
    ASSERT_TRUE(GameDataSaveFromJsonText(stored.dump(), record));
    GameDataSave expected = FullRecord();
    // The erased angle must come back as the default 22.5, not as the 247.5 of the full record.
    expected.StartAngleSpin = 22.5f;
    EXPECT_EQ(record, expected);

    // Every mistyped member is named, so the game can say which one it defaulted.
    using Names = std::vector<std::string>;
    // Holds a text, a test on the record it gives, the members expected in the report, in sorted
    // order, and the number of top-level members read without a problem. In the first case Coin is
    // wrong and Diamond is read, so the count is 1.
    struct Case {
        const char* text;
        std::function<bool(const GameDataSave&)> holds;
        Names wrong;
        size_t read;
    };
    // Coin 4294967296 is 2 to the 32nd and would wrap to 0, which equals the default, so it is the
    // report that proves it was refused; -2147483648 is the lowest int32_t and still fits. 1e300
    // is a valid double but too large for a float. A whole 0 is accepted for a float, though not
    // for a bool. An empty list stays empty and does not become the default list.
    const Case cases[] = {
        {R"({"Coin":"12","Diamond":3})", [](const GameDataSave& r) { return r.Coin == 0 && r.Diamond == 3; },
         Names{"Coin"}, 1},
        {R"({"Coin":1.5})", [](const GameDataSave& r) { return r.Coin == 0; }, Names{"Coin"}, 0},
        {R"({"Coin":4294967296,"Diamond":-2147483648})",
         [](const GameDataSave& r) { return r.Coin == 0 && r.Diamond == INT32_MIN; }, Names{"Coin"}, 1},
        {R"({"Music":0,"GDPR":null})", [](const GameDataSave& r) { return r.Music && r.GDPR; },
         Names{"GDPR", "Music"}, 0},
        {R"({"StartAngleSpin":1e300,"MasterVolume":0})",
         [](const GameDataSave& r) { return r.StartAngleSpin == 22.5f && r.MasterVolume == 0.0f; },
         Names{"StartAngleSpin"}, 1},
        {R"({"listSkinUnlocked":{"0":1}})",
         [](const GameDataSave& r) { return r.listSkinUnlocked == std::vector<int32_t>{0}; },
         Names{"listSkinUnlocked"}, 0},
        {R"({"listSkinUnlocked":[]})", [](const GameDataSave& r) { return r.listSkinUnlocked.empty(); },
         Names{}, 1},
        {R"({"ListSkillData":[{"id":3,"level":"x"},7]})",
         [](const GameDataSave& r) {
             // A bad part inside a list costs just that part: the level falls back to 0 and the
             // entry 7 becomes a default SkillData, so the list keeps its length. The list as a
             // whole does not count as read.
             return r.ListSkillData.size() == 2 && r.ListSkillData[0] == SkillData{3, 0} &&
                    r.ListSkillData[1] == SkillData{};
         },
         Names{"ListSkillData[0].level", "ListSkillData[1]"}, 0},
        {R"({"PlayerName":["a"]})", [](const GameDataSave& r) { return r.PlayerName == "Player 0"; },
         Names{"PlayerName"}, 0},
    };
    for (const Case& c : cases) {
        GameDataSave r;
        GameDataSaveReadReport report;
        // Mistyped members do not make the call fail; the return value speaks for the text as a
        // whole.
        EXPECT_TRUE(GameDataSaveFromJsonText(c.text, r, &report)) << c.text;
        EXPECT_TRUE(c.holds(r)) << c.text;
        Names wrong = report.wrongMembers;
        // Sorting makes the comparison independent of the order in which the members are read.
        std::sort(wrong.begin(), wrong.end());
        EXPECT_EQ(wrong, c.wrong) << c.text;
        EXPECT_EQ(report.membersRead, c.read) << c.text;
    }
}

TEST(GameDataSaveJsonTest, ANameThatIsNotUtf8IsStillWritten) {
    GameDataSave record;
    // The byte 0xff cannot occur in UTF-8. The space after it also ends the hex escape in the
    // literal.
    record.PlayerName = "Bad\xff name";
    GameDataSave back;
    ASSERT_TRUE(GameDataSaveFromJsonText(GameDataSaveToJsonText(record), back));
    // These three bytes are U+FFFD, the replacement character, which takes the place of the bad
    // byte.
    EXPECT_EQ(back.PlayerName, "Bad\xef\xbf\xbd name");
}

TEST(GameDataSaveJsonTest, TextThatIsNotAnObjectGivesANewRecord) {
    // The 5000 nested brackets are balanced, so it is the depth that makes the reader refuse this
    // text.
    const std::string tooDeep = "{\"ListSkillData\":" + std::string(5000, '[') + std::string(5000, ']') + "}";
    for (const std::string& text : {std::string(), std::string("[]"), std::string("42"),
                                    std::string("{\"Coin\":"), std::string("\"text\""), tooDeep}) {
        // Filled beforehand, so the test shows that a failed read clears the old contents too.
        GameDataSave record = FullRecord();
        EXPECT_FALSE(GameDataSaveFromJsonText(text, record)) << text;
        EXPECT_EQ(record, GameDataSave{}) << text;
    }
}

}  // namespace
}  // namespace tikkel
