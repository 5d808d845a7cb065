#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/catalogues/Catalogues.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/CanvasManager.h"
#include "match/ui/ControlButtonPlayer.h"
#include "match/ui/shop/BoosterItemShopController.h"
#include "match/ui/shop/ShopBoosterPopup.h"
#include "services/ads/API.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/TrackingManager.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "tests/match/ui/PopupFixture.h"
#include "tests/services/analytics/RecordingAnalytic.h"

namespace tikkel {
namespace {

// The match on the fixture level with the UI stack, the shop's template, scripted ads, recorded
// analytics and the remote records in place.
class ShopBoosterPopupTest : public test::PopupFixture {
protected:
    void SetUp() override {
        hudFromTemplate = true;  // the skill button the straw booster shows
        SetUpPopups({{ShopBoosterPopup::kIdentifier, ShopBoosterPopup::BuildTemplate}});
        data->skillInfoData = &Catalogues::Shared().skillInfoData;
    }

    bool ShopOpen() const { return CanvasManager::IsPopupShow(ShopBoosterPopup::kIdentifier); }
    ShopBoosterPopup& Shop() {
        auto* shop = dynamic_cast<ShopBoosterPopup*>(CanvasManager::GetCurrentMenuByLayer(eUILayer::Popup));
        EXPECT_NE(shop, nullptr) << "the shop is not the top popup";
        return *shop;
    }
    // The match of `night` up to the open shop, the player a Tikkel.
    ShopBoosterPopup& OpenShop(ModeGameType night = ModeGameType::Night1) {
        StartMatch(night);
        hud->ChooseTikkel();
        Advance(0.5);  // the opening animation
        return Shop();
    }
    // The shop opened again, the player now on `side`.
    ShopBoosterPopup& Reopen(TypeCharacter side) {
        CanvasManager::ClearAllUI();
        Rules().typeCharacter = side;
        MatchUi::Push(ShopBoosterPopup::kIdentifier);
        return Shop();
    }
    BoosterItemShopController& Row(ShopBoosterPopup& shop, SkillNameType skill) {
        for (const Ref<BoosterItemShopController>& row : shop.listItem)
            if (row && row->itemInfo == skill) return *row;
        ADD_FAILURE() << "no row for " << ToString(skill);
        return *shop.listItem.front();
    }
    static bool TryShown(const BoosterItemShopController& row) {
        return row.tryButton->gameObject().activeInHierarchy();
    }
    void Close(ShopBoosterPopup& shop) {
        shop.closeButton->onClick.Invoke();
        Advance(0.5);  // the closing animation
    }
    std::vector<test::RecordingAnalytic::Event> Tried() const {
        std::vector<test::RecordingAnalytic::Event> tried;
        for (const auto& event : events)
            if (event.name == AnalyticEvent::TrySkill) tried.push_back(event);
        return tried;
    }
};

TEST_F(ShopBoosterPopupTest, TheSideChoiceOpensTheShopAndOnlyClosingItStartsTheNight) {
    ShopBoosterPopup& shop = OpenShop();
    EXPECT_EQ(shop.listItem.size(), shop.listSkillInfo.size());
    Advance(3.0);
    EXPECT_FALSE(Rules().startGame) << "the night waits for the shop";
    EXPECT_FALSE(hud->countdownRunning);
    EXPECT_TRUE(Level().listCharacter.empty());

    shop.closeButton->onClick.Invoke();
    Advance(0.1);
    EXPECT_FALSE(Rules().startGame) << "not before the closing animation has ended";
    Advance(0.4);
    EXPECT_FALSE(ShopOpen());
    EXPECT_TRUE(Rules().startGame) << "closing starts the night even with nothing tried";
    EXPECT_TRUE(hud->countdownRunning);
    EXPECT_FLOAT_EQ(hud->currentTimeCountdown, GamePlayMenu::kNightTime);
    EXPECT_FALSE(Level().listCharacter.empty());
    EXPECT_TRUE(GameController::listSkillAdded.empty());
}

TEST_F(ShopBoosterPopupTest, TheRaceNightOpensTheShopWithoutAChoice) {
    StartMatch(ModeGameType::Night4);
    Advance(0.5);
    ASSERT_TRUE(ShopOpen());
    EXPECT_FALSE(Rules().startGame);
    Shop().HandleSafeChoice();  // the back key closes it as its button does
    Advance(0.5);
    EXPECT_FALSE(ShopOpen());
    EXPECT_TRUE(Rules().startGame);
    EXPECT_TRUE(hud->countdownRunning);
    EXPECT_FALSE(Level().listCharacter.empty()) << "the level stood when the countdown started";
}

TEST_F(ShopBoosterPopupTest, AWatchedVideoTakesTheBoosterOnce) {
    ShopBoosterPopup& shop = OpenShop(ModeGameType::Night2);
    struct Case {
        SkillNameType skill;
        const char* name;
        bool dropButton;
    };
    std::vector<SkillNameType> taken;
    for (const Case c : {Case{SkillNameType::ShowMap, "ShowMap", false},
                         Case{SkillNameType::DropStraw, "DropStraw", true}}) {
        SCOPED_TRACE(c.name);
        BoosterItemShopController& row = Row(shop, c.skill);
        row.tryButton->onClick.Invoke();
        taken.push_back(c.skill);
        EXPECT_EQ(ads.asked.back(), RewardPlaceID::TrySkill);
        EXPECT_FALSE(TryShown(row)) << "a booster cannot be tried twice";
        EXPECT_TRUE(row.triedMark->activeSelf());
        EXPECT_EQ(GameController::listSkillAdded, taken);
        ASSERT_TRUE(hud->skillDrop);
        EXPECT_EQ(hud->skillDrop->gameObject().activeSelf(), c.dropButton);
        const auto tried = Tried();
        ASSERT_EQ(tried.size(), taken.size());
        EXPECT_EQ(tried.back().parameters,
                  (AnalyticParameters{{"mode", int32_t{1}}, {"skill_name", std::string(c.name)}}))
            << "mode is the night being played";
    }
    EXPECT_TRUE(TryShown(Row(shop, SkillNameType::BoostSpeed))) << "the others can still be tried";
    EXPECT_FALSE(Rules().startGame) << "trying does not start the night";
}

TEST_F(ShopBoosterPopupTest, AVideoNotWatchedChangesNothing) {
    ads.watched = false;
    ShopBoosterPopup& shop = OpenShop();
    BoosterItemShopController& row = Row(shop, SkillNameType::MoreTime);
    row.tryButton->onClick.Invoke();
    EXPECT_EQ(ads.asked.size(), 1u);
    EXPECT_TRUE(TryShown(row));
    EXPECT_FALSE(row.triedMark->activeSelf());
    EXPECT_TRUE(GameController::listSkillAdded.empty());
    EXPECT_TRUE(Tried().empty());
    EXPECT_FLOAT_EQ(hud->timeGamePlay, GamePlayMenu::kNightTime);

    ads.watched = true;
    row.tryButton->onClick.Invoke();
    EXPECT_FALSE(TryShown(row)) << "the row can still be tried after a failed video";
}

TEST_F(ShopBoosterPopupTest, TheMoreTimeRowShowsTheRemoteSecondsAndTheNightGetsThem) {
    remote->boosterNormalConfig = BoosterNormalConfig{25};
    ShopBoosterPopup& shop = OpenShop();
    EXPECT_EQ(Row(shop, SkillNameType::MoreTime).valueItemText->text, "+25s");
    for (const SkillNameType other :
         {SkillNameType::BoostSpeed, SkillNameType::ShowMap, SkillNameType::DropStraw})
        EXPECT_EQ(Row(shop, other).valueItemText->text, "") << ToString(other);
    Row(shop, SkillNameType::MoreTime).tryButton->onClick.Invoke();
    Close(shop);
    EXPECT_FLOAT_EQ(hud->currentTimeCountdown, GamePlayMenu::kNightTime + 25.0f);

    remote->boosterNormalConfig.reset();  // the remote record could not be read
    MatchUi::Push(ShopBoosterPopup::kIdentifier);
    EXPECT_EQ(Row(Shop(), SkillNameType::MoreTime).valueItemText->text,
              "+" + std::to_string(remote->boosterNormalConfigDF.MoreTimeBooster) + "s");
}

TEST_F(ShopBoosterPopupTest, ReopeningEmptiesTheBoostersTakenBefore) {
    ShopBoosterPopup& shop = OpenShop();
    Row(shop, SkillNameType::BoostSpeed).tryButton->onClick.Invoke();
    ASSERT_EQ(GameController::listSkillAdded.size(), 1u);
    Close(shop);

    MatchUi::Push(ShopBoosterPopup::kIdentifier);
    ShopBoosterPopup& again = Shop();
    EXPECT_EQ(&again, &shop) << "the closed shop is reused";
    EXPECT_TRUE(GameController::listSkillAdded.empty());
    for (const Ref<BoosterItemShopController>& row : again.listItem) EXPECT_TRUE(TryShown(*row));
}

TEST_F(ShopBoosterPopupTest, IconsSuitThePlayersSide) {
    struct Case {
        TypeCharacter side;
        std::string speedIcon;
        std::string strawIcon;
    };
    OpenShop();
    const BoosterItemShopController& looks = *Shop().listItem.front();
    const std::string catalogueSpeed = "art/catalogues/boosters/BoostSpeed.svg";
    for (const Case& c :
         {Case{TypeCharacter::Tikkel, catalogueSpeed, looks.tikkelStrawSkill},
          Case{TypeCharacter::PlushorMonster, looks.plushorBoostSpeedSprite, looks.monsterStrawSkill},
          Case{TypeCharacter::SpindlaMonster, looks.spindlaBoostSpeedSprite, looks.monsterStrawSkill},
          Case{TypeCharacter::CrattoMonster, looks.crattoBoostSpeedSprite, looks.monsterStrawSkill}}) {
        SCOPED_TRACE(static_cast<int>(c.side));
        ShopBoosterPopup& shop = Reopen(c.side);
        EXPECT_EQ(Row(shop, SkillNameType::BoostSpeed).skillIconImage->sprite, c.speedIcon);
        EXPECT_EQ(Row(shop, SkillNameType::DropStraw).skillIconImage->sprite, c.strawIcon);
        EXPECT_EQ(Row(shop, SkillNameType::ShowMap).titleText->text, "夜班地图")
            << "names come from the catalogue";
    }
}

}  // namespace
}  // namespace tikkel
