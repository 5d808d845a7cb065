/*
 * Loads the catalogues that come with the game and checks that they hold what the rest of the
 * program looks up. The fixture loads them once and its tests read that shared copy, going from
 * load errors to skin order, required entries and picture files. The last test stands apart from
 * the fixture: it creates the real services and checks that GameData received catalogues and obeys
 * the level limit in them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/GameData.h"
#include "data/PersistentServices.h"
#include "data/catalogues/Catalogues.h"
#include "engine/core/Engine.h"
#include "engine/system/FileSystem.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

class ShippedCatalogues : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the files are read a single time. The tests
    // share the result and must leave it unchanged, or a later test would depend on the order of
    // running.
    static void SetUpTestSuite() { catalogues = new Catalogues(Catalogues::Load()); }
    static void TearDownTestSuite() { delete catalogues; }
    static Catalogues* catalogues;
};
Catalogues* ShippedCatalogues::catalogues = nullptr;

TEST_F(ShippedCatalogues, LoadWithoutProblems) {
    // Turns each recorded error into a failure of its own, so one run lists them all.
    for (const std::string& error : catalogues->errors) ADD_FAILURE() << error;
}

// Player skins are read by position as well as by id, so the two must agree.
TEST_F(ShippedCatalogues, HoldEverySkinAndBotLookTheMatchDraws) {
    const SkinResourceData& skins = catalogues->skinResourceData;
    ASSERT_GE(skins.listSkinResource.size(), 27u);
    // Entry 0 must have id 0, entry 1 id 1 and so on, which also rules out gaps and duplicates.
    for (size_t i = 0; i < skins.listSkinResource.size(); ++i)
        EXPECT_EQ(skins.listSkinResource[i].id, int32_t(i));
    ASSERT_GE(skins.listSkinBot.size(), 9u);
    for (size_t i = 0; i < skins.listSkinBot.size(); ++i) EXPECT_EQ(skins.listSkinBot[i].id, int32_t(i));
}

TEST_F(ShippedCatalogues, HoldEveryBoosterTaskKindKeyItemAndNight) {
    for (int kind = 1; kind <= 6; ++kind) {
        const SkillInfo* skill = catalogues->skillInfoData.GetSkillInfo(static_cast<SkillNameType>(kind));
        ASSERT_NE(skill, nullptr) << "booster " << kind;
        EXPECT_FALSE(skill->skillNameString.empty());
        // With a levelMax of 3, for example, stats must hold three entries.
        EXPECT_EQ(skill->stats.size(), size_t(skill->levelMax)) << "one modifier per level";
    }
    for (int kind = 1; kind <= 19; ++kind)
        EXPECT_NE(catalogues->missionIngameData.GetMissionIngameInfo(static_cast<MissionIngameName>(kind)),
                  nullptr)
            << ToString(static_cast<MissionIngameName>(kind));
    ASSERT_FALSE(catalogues->itemsIngameData.listItemIngame.empty());
    for (const ItemsIngame& set : catalogues->itemsIngameData.listItemIngame) {
        EXPECT_GE(set.items.size(), 6u) << "the level places key items 0 to 5";
        EXPECT_FALSE(set.iconWin.empty());
    }
    for (int night = 0; night <= 9; ++night)
        EXPECT_NE(catalogues->mapModeResourceData.GetInfoMap(static_cast<ModeGameType>(night)), nullptr)
            << night;
    for (ItemResourceType kind : {ItemResourceType::Coin, ItemResourceType::Diamond, ItemResourceType::Skin})
        EXPECT_NE(catalogues->itemResourceData.GetItemResourceInfo(kind), nullptr) << ToString(kind);
}

TEST_F(ShippedCatalogues, EveryPictureExists) {
    std::vector<std::string> pictures;
    // Both skin lists have the same type, so pointers to them let one loop serve both.
    for (const auto* list :
         {&catalogues->skinResourceData.listSkinResource, &catalogues->skinResourceData.listSkinBot})
        for (const SkinResourceInfo& skin : *list) pictures.push_back(skin.icon);
    for (const SkillInfo& skill : catalogues->skillInfoData.listSkillInfo) {
        pictures.push_back(skill.icon);
        pictures.push_back(skill.iconOff);
    }
    for (const MissionIngameInfo& task : catalogues->missionIngameData.missionIngameInfo) {
        pictures.push_back(task.normalSprite);
        pictures.push_back(task.completedSprite);
    }
    for (const ItemsIngame& set : catalogues->itemsIngameData.listItemIngame) {
        pictures.insert(pictures.end(), set.items.begin(), set.items.end());
        pictures.insert(pictures.end(), set.itemsWhite.begin(), set.itemsWhite.end());
        pictures.push_back(set.iconWin);
    }
    for (const InfoMap& night : catalogues->mapModeResourceData.ListInfoMap)
        pictures.push_back(night.ModeIMG);
    for (const ItemResourceInfo& item : catalogues->itemResourceData.listItemResource)
        pictures.push_back(item.icon);
    for (const std::string& picture : pictures) {
        EXPECT_FALSE(picture.empty());
        // Paths are relative to the assets directory. An empty one would name that directory
        // itself, which is no regular file, and so fail both checks.
        EXPECT_TRUE(std::filesystem::is_regular_file(FileSystem::AssetsDirectory() / picture)) << picture;
    }
}

// Boosters level up only as far as the catalogue allows, so the service must hold the shipped one.
TEST(ShippedCataloguesInTheGame, TheGameDataServiceIsGivenThem) {
    // Declared ahead of the engine, so it is destroyed after it.
    test::ScopedDataDir dir;
    Engine engine;
    CreatePersistentServices();
    GameData* data = GameData::I();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->skinResourceData, nullptr);
    ASSERT_NE(data->missionIngameData, nullptr);
    ASSERT_NE(data->itemsIngameData, nullptr);
    ASSERT_NE(data->mapModeResourceData, nullptr);
    ASSERT_NE(data->skillInfoData, nullptr);
    const SkillInfo* speed = data->skillInfoData->GetSkillInfo(SkillNameType::BoostSpeed);
    ASSERT_NE(speed, nullptr);
    data->SetSkillData({speed->id, 1});
    // Asks for more upgrades than there are levels: with a levelMax of 3, two calls lead from 1 to
    // 3 and the other three must change nothing.
    for (int i = 0; i < speed->levelMax + 2; ++i) data->UpgradeSkill(SkillNameType::BoostSpeed);
    EXPECT_EQ(data->GetSkillData(SkillNameType::BoostSpeed)->level, speed->levelMax);
}

}  // namespace
}  // namespace tikkel
