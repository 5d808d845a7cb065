/*
 * Drives the player's saved record through a running game data service and checks what each call
 * changes, whether it reaches the disk and what the next start reads back. The fixture keeps one
 * service on a scratch folder; a restart replaces it on that same folder, so the new one knows
 * only what the files and the process's statics hold. Tests about damaged or odd saves plant a
 * record file first and then restart. Settings that act on the camera, window or lighting live in
 * statics, which those tests put back by hand.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "data/GameData.h"
#include "data/save/GameDataSaveJson.h"
#include "engine/camera/CameraController2D.h"
#include "engine/core/Engine.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/DarknessLayer.h"
#include "engine/system/FileSystem.h"
#include "framework/save/LoadGameDictionary.h"
#include "framework/save/SaveGameManager.h"
#include "framework/save/SimpleEncrypt.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

using test::LogCapture;
using test::ScopedDataDir;

const std::string kMain = SaveGameManager::MANDATORY_SAVE_NAME;
// The backup sits beside the main save under the same name with an underscore in front.
const std::string kBackup = "_" + kMain;

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Speed has id 1 and can reach level 3, Shield has id 4 and stops at 1. Magnet is left
        // out, and the skill test uses it as the type the catalogue lacks.
        skills.listSkillInfo = {{"Speed", 1, SkillNameType::BoostSpeed, "", "", "", "", 3, {}},
                                {"Shield", 4, SkillNameType::Shield, "", "", "", "", 1, {}}};
        data = Start();
    }
    // The remote providers are static, so one test's lambdas would otherwise still answer in the
    // next test.
    void TearDown() override { GameData::remoteRecords = {}; }

    GameData* Start() {
        GameData* made = CreateGameObject("GameData")->AddComponent<GameData>();
        // The catalogue is not part of the save, so every new service has to be given it again.
        made->skillInfoData = &skills;
        return made;
    }
    // Quits and starts the game again: the next service reads what the last one wrote.
    GameData* Restart() {
        // A service made while another is alive does not become GameData::I(), so the old one is
        // destroyed and a frame stepped first. Pointers and references taken from the old service
        // are stale after this; `data` itself is moved to the new one.
        Destroy(&data->gameObject());
        engine.StepHeadless();
        data = Start();
        return data;
    }
    // Whether the operation wrote the save file.
    bool Saves(const std::function<void()>& operation) {
        // With both files gone, a main file found afterwards can only come from the operation.
        // When the result is false no save is left on disk, so a test that restarts next must
        // cause a save first.
        std::filesystem::remove(dir / kMain);
        std::filesystem::remove(dir / kBackup);
        operation();
        return std::filesystem::exists(dir / kMain);
    }
    // Stores a record text as the file `name` would hold it.
    void WriteRecord(const std::string& name, const std::string& record) {
        // The record goes in as a text inside the dictionary's JSON, and the whole is then
        // encrypted, as the game stores it. ASSERT_TRUE returns from the function on failure,
        // which is why this helper returns void.
        LoadGameDictionary dictionary;
        dictionary.entries.emplace_back("GameDataSave", record);
        std::string bytes = dictionary.ToJson();
        SimpleEncrypt(bytes);
        ASSERT_TRUE(FileSystem::WriteFileAtomic(dir / name, bytes));
    }
    std::string StoredRecordText() {
        std::string bytes = dir.Read(kMain).value_or("");
        // The same call that encrypts also decrypts: applied to the stored bytes, it gives the
        // plain text back. A missing file gives an empty text.
        SimpleEncrypt(bytes);
        return bytes;
    }

    // Declared before the engine and therefore destroyed after it, so the folder outlives the
    // services that write to it.
    ScopedDataDir dir;
    LogCapture log;
    Engine engine;
    SkillInfoData skills;
    GameData* data = nullptr;
};

TEST_F(GameDataTest, AFirstStartBuildsANewRecordAndWritesNothing) {
    EXPECT_EQ(GameData::I(), data);
    EXPECT_EQ(data->Data, GameDataSave{});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "All Data Loaded!!!"));
    EXPECT_FALSE(std::filesystem::exists(dir / kMain));
    EXPECT_EQ(data->statsCharacter.speedMove, 8.0f);
    EXPECT_EQ(data->statsCharacter.skillplayer.plusSpeedMove, 4.0f);
}

TEST_F(GameDataTest, EveryChangeIsWrittenAtOnceAndReadBackOnTheNextStart) {
    data->SetCoin(250);
    const std::string stored = StoredRecordText();
    // rfind with position 0 can match only at the very start, so this is a prefix check. The inner
    // quotes are escaped because the record is a string within the outer JSON.
    EXPECT_EQ(
        stored.rfind(R"({"_keys":["GameDataSave"],"_values":["{\"FirstOpen\":false,\"FirstPlay\":false,)", 0),
        0u)
        << stored;
    data->SetPlayerName("Nightowl");
    data->UnlockSkin(6);
    // The getter returns a reference into the record, so this edit changes memory only; handing
    // the entry to SetNightGamePlayData below is what saves it.
    data->GetNightGamePlayData(ModeGameType::Night2).CountWinNights = 3;
    data->SetNightGamePlayData(data->GetNightGamePlayData(ModeGameType::Night2));

    const GameDataSave before = data->Data;
    GameData* again = Restart();
    EXPECT_EQ(again->Data, before);
    EXPECT_EQ(again->Coin(), 250);
    EXPECT_EQ(again->PlayerName(), "Nightowl");
    // The display copy is not stored separately: at start it equals the loaded record.
    EXPECT_EQ(again->DataFake, before);
}

TEST_F(GameDataTest, SettersSaveExceptTheNotedOnes) {
    struct Case {
        const char* what;
        std::function<void(GameData&)> change;
        bool saves;
    };
    const Case cases[] = {
        {"coins", [](GameData& d) { d.SetCoin(5); }, true},
        {"volume", [](GameData& d) { d.SetMusicVolume(0.5f); }, true},
        {"night", [](GameData& d) { d.SetCurrentNight(ModeGameType::Night3); }, true},
        {"battle skill", [](GameData& d) { d.SetBattleSkillSelected(SkillNameType::Magnet); }, true},
        {"challenge level", [](GameData& d) { d.SetLevelCurrentChallenge(4); }, false},
        {"display coins", [](GameData& d) { d.SetCoinFake(99); }, false},
        {"display diamonds", [](GameData& d) { d.SetDiamondFake(99); }, false},
    };
    // The cases share one service and run in order, so the coin check below also shows that
    // SetCoinFake(99) left the real balance at 5.
    for (const Case& c : cases) EXPECT_EQ(Saves([&] { c.change(*data); }), c.saves) << c.what;
    EXPECT_EQ(data->Coin(), 5);
    EXPECT_EQ(data->LevelCurrentChallenge(), 4);
}

TEST_F(GameDataTest, UnlockedLevelIsCappedAtTheTotal) {
    data->SetLevelUnlocked(9);
    EXPECT_EQ(data->LevelUnlocked(), GameData::TotalLevel);
    // The cap only limits from above: a smaller number than the current one is accepted and lowers
    // the unlocked level.
    data->SetLevelUnlocked(2);
    EXPECT_EQ(data->LevelUnlocked(), 2);
}

TEST_F(GameDataTest, ANightSeenForTheFirstTimeGetsOneSavedEntry) {
    NightGamePlayData* first = nullptr;
    // Asking for an unknown night is not a plain read: it adds a locked entry and saves. Asking
    // again returns the same entry and writes nothing.
    EXPECT_TRUE(Saves([&] { first = &data->GetNightGamePlayData(ModeGameType::Night3); }));
    EXPECT_EQ(first->modeGameType, ModeGameType::Night3);
    EXPECT_FALSE(first->NightUnlocked);
    EXPECT_FALSE(Saves([&] { EXPECT_EQ(&data->GetNightGamePlayData(ModeGameType::Night3), first); }));
    // Entries stay put while others are added, since callers hold them.
    data->GetNightGamePlayData(ModeGameType::Night1);
    data->GetNightGamePlayData(ModeGameType::Night4);
    EXPECT_EQ(&data->GetNightGamePlayData(ModeGameType::Night3), first);
    EXPECT_EQ(data->Data.ListNightGamePlayData.size(), 3u);

    NightGamePlayData outside;
    outside.modeGameType = ModeGameType::Night7;
    EXPECT_TRUE(Saves([&] { data->SetNightGamePlayData(outside); }));
    // Storing a night again replaces its entry but still saves. Nights 3, 1 and 4 made three
    // entries, so Night7 brings the list to four, not five.
    EXPECT_TRUE(Saves([&] { data->SetNightGamePlayData(outside); }));
    EXPECT_EQ(data->Data.ListNightGamePlayData.size(), 4u);
}

TEST_F(GameDataTest, SkinsAreUnlockedOnceAndLockedAgain) {
    EXPECT_TRUE(data->CheckSkinUnlock(0));
    // Skin 0 belongs to every new record, so unlocking it changes nothing and nothing is written.
    EXPECT_FALSE(Saves([&] { data->UnlockSkin(0); }));
    EXPECT_EQ(data->Data.listSkinUnlocked, std::vector<int32_t>{0});
    EXPECT_TRUE(Saves([&] { data->UnlockSkin(3); }));
    EXPECT_TRUE(Saves([&] { data->LockSkin(3); }));
    EXPECT_FALSE(Saves([&] { data->LockSkin(3); }));
    // Selecting does not check ownership: skin 3 was locked just above and can still be chosen.
    data->SetSkinSelectedID(3);
    EXPECT_TRUE(data->CheckSkinSelected(3));
}

TEST_F(GameDataTest, SkinAdProgressOfAKnownSkinChangesOnlyInMemory) {
    EXPECT_EQ(data->GetSkinAdsProgressData(8), nullptr);
    EXPECT_TRUE(Saves([&] { data->SetSkinAdsProgressData({8, 1}); }));
    // The new progress now exists in memory alone, and the helper has removed the file. Without
    // the coin change below, the restart would find no save at all.
    EXPECT_FALSE(Saves([&] { data->SetSkinAdsProgressData({8, 2}); }));
    EXPECT_EQ(data->GetSkinAdsProgressData(8)->progress, 2);
    EXPECT_EQ(data->Data.ListSkinAdsProgressData.size(), 1u);
    data->SetCoin(1);  // the next save carries it
    EXPECT_EQ(Restart()->GetSkinAdsProgressData(8)->progress, 2);
}

TEST_F(GameDataTest, SkillsUpgradeUpToTheCatalogueMaximum) {
    EXPECT_FALSE(data->IsSkillUnlocked(SkillNameType::BoostSpeed));
    EXPECT_FALSE(Saves([&] { data->UpgradeSkill(1); }));  // not owned
    data->SetSkillData({1, 1});
    EXPECT_TRUE(data->IsSkillUnlocked(SkillNameType::BoostSpeed));
    EXPECT_TRUE(data->IsSkillUnlocked(1));
    // Type and id lead to the same entry: one upgrade by each takes Speed from 1 to 3, its
    // maximum, so the next one is refused without a save.
    data->UpgradeSkill(SkillNameType::BoostSpeed);
    data->UpgradeSkill(1);
    EXPECT_EQ(data->GetSkillData(SkillNameType::BoostSpeed)->level, 3);
    EXPECT_FALSE(Saves([&] { data->UpgradeSkill(1); }));
    EXPECT_EQ(data->GetSkillData(1)->level, 3);

    // Setting skill data overwrites the level, even with a lower one, and adds no second entry for
    // the id.
    data->SetSkillData({1, 2});
    EXPECT_EQ(data->GetSkillData(1)->level, 2);
    EXPECT_EQ(data->Data.ListSkillData.size(), 1u);
    EXPECT_FALSE(data->IsSkillUnlocked(SkillNameType::Magnet));  // not in the catalogue

    // Battle skills are kept apart from owned skills: Shield was never given skill data, yet it
    // can be unlocked here, and only the first unlock saves.
    EXPECT_TRUE(Saves([&] { data->UnlockSkillBattle(SkillNameType::Shield); }));
    EXPECT_FALSE(Saves([&] { data->UnlockSkillBattle(SkillNameType::Shield); }));
    EXPECT_TRUE(data->IsSkillBattleUnlocked(SkillNameType::Shield));
}

TEST_F(GameDataTest, PersonalRewardsAreMergedById) {
    data->SetPresonalItemData({1, 2, RewardType::Skin, ItemResourceType::Skin, 14, 0, false, false});
    EXPECT_TRUE(Saves([&] {
        data->SetPresonalItemData({1, 9, RewardType::Item, ItemResourceType::Coin, 1, 3, true, true});
    }));
    const PersonalItemData* item = data->GetPersonalItemData(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->progress, 3);
    EXPECT_TRUE(item->isFlip && item->isCollected);
    EXPECT_EQ(item->rewardType, RewardType::Skin);  // only progress and flags are copied
    data->SetPersonalCardOpenedRewardCountData({1, 2});
    data->SetPersonalCardOpenedRewardCountData({1, 5});
    EXPECT_EQ(data->GetPersonalCardOpenedRewardItemData(1)->count, 5);

    EXPECT_FALSE(Saves([&] { data->AddListSkinIDPersonal(0); }));
    EXPECT_TRUE(Saves([&] { data->AddListWeaponSkinIDPersonal(2); }));
    EXPECT_TRUE(data->IsAddedListWeaponSkinIDPersonal(2));
    // The reset empties the opened-card counts along with the reward items, as the null lookup
    // below shows.
    EXPECT_TRUE(Saves([&] { data->ResetListPersonalItemData(); }));
    EXPECT_TRUE(data->ListPersonalItemData().empty());
    EXPECT_EQ(data->GetPersonalCardOpenedRewardItemData(1), nullptr);
}

TEST_F(GameDataTest, VictorySkinProgressIsShownOncePerSkin) {
    EXPECT_TRUE(Saves([&] { data->SetSkinVictoryProgressDisplay(14); }));
    EXPECT_FALSE(Saves([&] { data->SetSkinVictoryProgressDisplay(14); }));
    EXPECT_TRUE(data->IsSkinVictoryProgressDisplayed(14));
    data->ClearSkinVictoryProgressDisplay();
    EXPECT_FALSE(data->IsSkinVictoryProgressDisplayed(14));
}

TEST_F(GameDataTest, DisplayCurrencyFollowsOnlyWhenAsked) {
    data->SetCoin(40);
    data->SetDiamond(3);
    data->SetCoinFake(10);
    EXPECT_EQ(data->Coin(), 40);
    data->UpdateDataFake();
    EXPECT_EQ(data->CoinFake(), 40);
    EXPECT_EQ(data->DiamondFake(), 3);
}

TEST_F(GameDataTest, RemoteListsFallBackToTheBuiltInRecord) {
    // An empty optional from the live source means no value, so the default source is asked. Owned
    // skins are then dropped and the order kept: with 0 and 2 owned, {3, 0, 1, 2} becomes {3, 1}.
    GameData::remoteRecords.liveListTotalSkin = [] { return std::optional<std::vector<int32_t>>{}; };
    GameData::remoteRecords.defaultListTotalSkin = [] {
        return std::optional<std::vector<int32_t>>{{3, 0, 1, 2}};
    };
    data->UnlockSkin(2);
    EXPECT_EQ(data->ListIdSkinLock(), (std::vector<int32_t>{3, 1}));
    GameData::remoteRecords.liveListTotalSkin = [] { return std::optional<std::vector<int32_t>>{{5, 2}}; };
    EXPECT_EQ(data->ListIdSkinLock(), std::vector<int32_t>{5});

    GameData::remoteRecords.defaultListNamePlayer = [] { return std::optional<std::string>{"Ann;Bo;;Cy"}; };
    data->LoadAsset();
    // Names are split at each semicolon, and the empty piece between two of them stays as an empty
    // name.
    EXPECT_EQ(GameData::ListNamePlayerRandom, (std::vector<std::string>{"Ann", "Bo", "", "Cy"}));
}

TEST_F(GameDataTest, ASecondServiceNeitherRecordsItselfNorTakesOverTheSave) {
    data->SetCoin(7);
    GameData* stray = CreateGameObject("Stray")->AddComponent<GameData>();
    EXPECT_EQ(GameData::I(), data);
    // The stray's record holds 999 when the real service saves next. Reading 7 after the restart
    // shows the save was taken from the recorded service alone.
    stray->Data.Coin = 999;
    data->SetDiamond(1);
    EXPECT_EQ(Restart()->Coin(), 7);
}

TEST_F(GameDataTest, ARecordOfTheWrongTypesIsKeptAsideAndTheBackupIsRead) {
    WriteRecord(kBackup, R"({"Coin":123,"PlayerName":"Nightowl"})");
    // All three members given are mistyped, so the whole file is put aside and the backup used. A
    // single bad member among good ones, as in the next test, only loses its own value.
    WriteRecord(kMain, R"({"Coin":"lots","Diamond":[1],"PlayerName":42})");
    Restart();
    EXPECT_EQ(data->Coin(), 123);
    EXPECT_EQ(data->PlayerName(), "Nightowl");
    EXPECT_TRUE(std::filesystem::exists(dir / (kMain + ".unreadable")));
    EXPECT_TRUE(log.ContainsText("does not fit the record (3 members of the wrong type"));

    // The next saves never rotate the damaged record over the good backup.
    data->SetDiamond(5);
    data->SetDiamond(6);
    Restart();
    // 123 was only ever in the backup, so finding it beside the new diamonds shows that later
    // saves carry the recovered record on.
    EXPECT_EQ(data->Coin(), 123);
    EXPECT_EQ(data->Diamond(), 6);
}

TEST_F(GameDataTest, OneMistypedMemberDefaultsAloneAndIsNamedInTheLog) {
    GameDataSave stored;
    stored.Diamond = 40;
    stored.PlayerName = "Nightowl";
    auto text = nlohmann::ordered_json::parse(GameDataSaveToJsonText(stored));
    text["Coin"] = "lots";
    WriteRecord(kMain, text.dump());
    Restart();
    EXPECT_EQ(data->Coin(), 0);
    EXPECT_EQ(data->Diamond(), 40);
    EXPECT_EQ(data->PlayerName(), "Nightowl");
    EXPECT_TRUE(log.ContainsText("member \"Coin\" has the wrong type; it starts at its default"));
    EXPECT_FALSE(std::filesystem::exists(dir / (kMain + ".unreadable")));
}

TEST_F(GameDataTest, ASavedNightTheGameDoesNotHaveBecomesTheNearestOne) {
    // Stored nights count from 0, so 2 is Night3. Numbers past the last night end at Night4,
    // negative ones at Night1.
    const std::pair<int, ModeGameType> cases[] = {
        {4, ModeGameType::Night4},  {9, ModeGameType::Night4}, {2147483647, ModeGameType::Night4},
        {-1, ModeGameType::Night1}, {2, ModeGameType::Night3},
    };
    for (const auto& [stored, expected] : cases) {
        WriteRecord(kMain, R"({"Coin":9,"CurrentNight":)" + std::to_string(stored) + "}");
        Restart();
        EXPECT_EQ(data->CurrentNight(), expected) << stored;
        EXPECT_EQ(data->Coin(), 9) << stored;
    }
}

// A name of any length in a save (a megabyte once drew a label across the whole map) is cut to what a
// player can type, counted in characters; a name that fits is kept as it is.
TEST_F(GameDataTest, AStoredNameLongerThanAPlayerCanGiveIsCut) {
    std::string huge(1 << 20, 'x');
    std::string chinese;
    // This character takes three bytes in UTF-8, so the expected cut is three times the limit in
    // bytes. A cut by bytes would keep only a third of the characters allowed.
    for (int i = 0; i < 20; ++i) chinese += "夜";
    const std::pair<std::string, std::string> cases[] = {
        {huge, std::string(GameData::kPlayerNameLength, 'x')},
        {chinese, chinese.substr(0, 3 * GameData::kPlayerNameLength)},
        {"Nori", "Nori"},
    };
    for (const auto& [stored, expected] : cases) {
        WriteRecord(kMain, R"({"PlayerName":")" + stored + R"("})");
        EXPECT_EQ(Restart()->PlayerName(), expected) << stored.size() << " bytes";
    }
}

TEST_F(GameDataTest, GrantsStopAtTheLargestSavedBalanceAndNegativeOnesAreRefused) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t before;
        int32_t amount;
        bool granted;
        int32_t after;
    };
    // A grant past the limit still succeeds but stops there: 10 + kMax does not fit in 32 bits, so
    // the balance ends at kMax. A negative amount returns false and leaves the balance alone.
    const Case cases[] = {
        {kMax, 1, true, kMax},
        {10, kMax, true, kMax},
        {kMax - 5, 5, true, kMax},
        {kMax - 5, 4, true, kMax - 1},
        {0, 0, true, 0},
        {10, -1, false, 10},
        {10, std::numeric_limits<int32_t>::min(), false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.amount));
        data->SetDiamond(c.before);
        data->SetCoin(c.before);
        // Brings the shown balance to the same starting number, so that AddDiamondFake can be held
        // to the same result.
        data->UpdateDataFake();
        EXPECT_EQ(data->AddDiamond(c.amount), c.granted);
        EXPECT_EQ(data->AddCoin(c.amount), c.granted);
        EXPECT_EQ(data->AddDiamondFake(c.amount), c.granted);
        EXPECT_EQ(data->Diamond(), c.after);
        EXPECT_EQ(data->Coin(), c.after);
        EXPECT_EQ(data->DiamondFake(), c.after) << "the shown balance stops alike";
        EXPECT_EQ(Restart()->Diamond(), c.after);
    }
}

// Reduce motion stills the camera's shakes at once, and a later start finds it still on.
TEST_F(GameDataTest, ReduceMotionStillsCameraShakesNowAndAfterARestart) {
    GameData::SetReduceMotion(true);
    EXPECT_FALSE(CameraController2D::shakesEnabled);
    // Restart stays in the same process, so the static would keep its value. Setting it back by
    // hand means only the new service's start can turn shakes off again.
    CameraController2D::shakesEnabled = true;  // as a fresh process starts
    Restart();
    EXPECT_FALSE(CameraController2D::shakesEnabled);
    GameData::SetReduceMotion(false);
    EXPECT_TRUE(CameraController2D::shakesEnabled);
}

// Battery saving lowers the window's frame cap and draws the night's lighting cheaper, now and after a
// restart.
TEST_F(GameDataTest, BatterySaverCapsFramesAndLightsCheaperNowAndAfterARestart) {
    GameData::SetBatterySaver(true);
    EXPECT_EQ(GameWindow::frameCap, GameWindow::kBatteryFrameCap);
    EXPECT_TRUE(DarknessLayer::lowEffects);
    GameWindow::frameCap = GameWindow::kFrameCap;  // as a fresh process starts
    DarknessLayer::lowEffects = false;
    Restart();
    EXPECT_EQ(GameWindow::frameCap, GameWindow::kBatteryFrameCap);
    EXPECT_TRUE(DarknessLayer::lowEffects);
    // Besides checking the way back, this leaves both statics at their normal values for the tests
    // that follow.
    GameData::SetBatterySaver(false);
    EXPECT_EQ(GameWindow::frameCap, GameWindow::kFrameCap);
    EXPECT_FALSE(DarknessLayer::lowEffects);
}

}  // namespace
}  // namespace tikkel
