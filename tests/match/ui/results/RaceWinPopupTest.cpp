#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scene/SceneRequests.h"
#include "framework/ui/CanvasManager.h"
#include "match/GameController.h"
#include "match/MatchUi.h"
#include "match/ui/GamePlayMenu.h"
#include "match/ui/RankSlot.h"
#include "match/ui/results/RankVictoryController.h"
#include "match/ui/results/WinModeRunTopDownPopup.h"
#include "tests/match/ui/PopupFixture.h"

namespace tikkel {
namespace {

// The race night under way, its win popup's template in place and the way home noted.
class RaceWinPopupTest : public test::PopupFixture {
protected:
    int homeLoads = 0;

    void SetUp() override {
        SetUpPopups({{WinModeRunTopDownPopup::kIdentifier, WinModeRunTopDownPopup::BuildTemplate}});
        StartCountdown(ModeGameType::Night4);
        GamePlayMenu::Instance().StartCountdown();
        SceneRequests::SetLoaders([this](bool) { ++homeLoads; }, [] {});
    }
    void TearDown() override {
        SceneRequests::SetLoaders({}, {});
        PopupFixture::TearDown();
    }
    // Puts the player on `place`, the racer there taking the player's place.
    void FinishOn(int place) {
        RankSlot* player = nullptr;
        RankSlot* other = nullptr;
        for (const Ref<RankSlot>& slot : GamePlayMenu::Instance().ListRanking()) {
            if (slot->id_player == 0) player = slot.Get();
            if (slot->currentRank == place) other = slot.Get();
        }
        ASSERT_TRUE(player && other);
        const int old = player->currentRank;
        other->UpdateRank(old);
        player->UpdateRank(place);
    }
    WinModeRunTopDownPopup& Open() {
        MatchUi::Push(WinModeRunTopDownPopup::kIdentifier);
        auto* popup =
            dynamic_cast<WinModeRunTopDownPopup*>(CanvasManager::GetCurrentMenuByLayer(eUILayer::Popup));
        EXPECT_NE(popup, nullptr);
        Advance(0.5);
        return *popup;
    }
};

TEST_F(RaceWinPopupTest, EachPlacePaysItsRewardWithTheNightsCoinsAndGoesHome) {
    // The built-in record pays 20, 10 and 5 diamonds to the first three, then coins: 300 to the fourth,
    // 250 to the fifth ... 40 to the fifteenth. The video pays both amounts twice.
    struct Case {
        const char* name;
        int place;
        int32_t nightCoins;
        bool doubled;
        int32_t coins, diamonds;
        bool rank4, rank5To10;
    };
    const int last = static_cast<int>(GamePlayMenu::Instance().ListRanking().size());
    ASSERT_EQ(last, 15);
    const Case cases[] = {
        {"first, doubled", 1, 7, true, 14, 40, false, false},
        {"second, plain", 2, 0, false, 0, 10, false, false},
        {"third, plain, coins picked up", 3, 12, false, 12, 5, false, false},
        {"fourth, plain", 4, 5, false, 305, 0, true, false},
        {"fifth, doubled", 5, 0, true, 500, 0, false, true},
        {"last, plain", last, 0, false, 40, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FinishOn(c.place);
        Rules().coinValue = c.nightCoins;
        ads.interstitials.clear();
        homeLoads = 0;
        const int32_t coins = data->Coin(), diamonds = data->Diamond();
        WinModeRunTopDownPopup& popup = Open();
        EXPECT_EQ(popup.playerRank, c.place - 1);
        EXPECT_EQ(popup.rank4->activeSelf(), c.rank4);
        EXPECT_EQ(popup.rank5To10->activeSelf(), c.rank5To10);
        // Only the first place wins the race; the others are told where they finished.
        EXPECT_EQ(popup.titleText->text,
                  c.place == 1 ? std::string("Race won!") : "Finished #" + std::to_string(c.place) + "!");
        // The first three rows are the podium; the last is the player's own unless they stand on it.
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(popup.listRankVictory[row]->rankTxt->text, "#" + std::to_string(row + 1));
        EXPECT_EQ(popup.listRankVictory[3]->rankTxt->text, "#" + std::to_string(c.place > 3 ? c.place : 4));
        if (c.doubled) {
            popup.x2RewardButton->onClick.Invoke();
        } else {
            EXPECT_FALSE(popup.noThanksButton->gameObject().activeSelf()) << "\"No, thanks\" waits 3 s";
            Advance(WinModeRunTopDownPopup::kNoThanksDelay);
            popup.noThanksButton->onClick.Invoke();
            popup.noThanksButton->onClick.Invoke();  // a second press while it pays pays nothing more
        }
        Advance(3.0);
        const int32_t videoBonus = c.doubled ? 1 : 0;  // the video's own diamond
        EXPECT_EQ(data->Coin() - coins, c.coins);
        EXPECT_EQ(data->Diamond() - diamonds, c.diamonds + videoBonus);
        EXPECT_FALSE(PopupOpen(WinModeRunTopDownPopup::kIdentifier));
        EXPECT_EQ(homeLoads, 1);
        EXPECT_EQ(ads.interstitials.size(), c.doubled ? 0u : 1u) << "a doubled reward closes without one";
    }
    EXPECT_EQ(data->GetNightGamePlayData(ModeGameType::Night4).CountWinNights, 6);
    const auto names = EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "F_Win_Mode_3"), 1);
}

TEST_F(RaceWinPopupTest, AnUnwatchedVideoLeavesThePopupUsable) {
    FinishOn(2);
    ads.watched = false;
    WinModeRunTopDownPopup& popup = Open();
    const int32_t diamonds = data->Diamond();
    popup.x2RewardButton->onClick.Invoke();
    Advance(0.5);
    EXPECT_EQ(data->Diamond(), diamonds);
    EXPECT_FALSE(popup.blockClickObj->activeSelf());
    EXPECT_TRUE(PopupOpen(WinModeRunTopDownPopup::kIdentifier));
    popup.HandleSafeChoice();  // the back key waits for "No, thanks"
    Advance(0.5);
    EXPECT_TRUE(PopupOpen(WinModeRunTopDownPopup::kIdentifier));
    Advance(WinModeRunTopDownPopup::kNoThanksDelay);
    popup.HandleSafeChoice();
    Advance(3.0);
    EXPECT_EQ(data->Diamond(), diamonds + 10);
    EXPECT_EQ(homeLoads, 1);
}

}  // namespace
}  // namespace tikkel
