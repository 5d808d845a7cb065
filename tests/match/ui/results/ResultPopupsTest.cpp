/*
 * Plays the popups that end a night, from their opening to the payout or to the popup that
 * follows. A test opens one with MatchUi::Push, or runs the clock out through CheckLose, then
 * presses buttons and steps time with Advance. Afterwards it reads the open popups, the saved data
 * and the recorded event names. The ads.watched flag has to be set before a press, since it
 * decides how that video ends. GameData::CountLoseMode is static and so belongs to no single
 * popup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasManager.h"
#include "match/GameController.h"
#include "match/MatchUi.h"
#include "match/actors/CharacterControl.h"
#include "match/ui/GamePlayMenu.h"
#include "match/ui/results/LosePopup.h"
#include "match/ui/results/MoreTimePopup.h"
#include "match/ui/results/RevivePopup.h"
#include "match/ui/results/WinPopupController.h"
#include "tests/match/ui/PopupFixture.h"

namespace tikkel {
namespace {

// The first night on the Tikkel side, started, with the three result popups' templates in place.
class ResultPopupsTest : public test::PopupFixture {
protected:
    // The lose popup's template is needed even where a test opens only the revive or more-time
    // offer, because both can lead on to it.
    void SetUp() override {
        SetUpPopups({{MoreTimePopup::kIdentifier, MoreTimePopup::BuildTemplate},
                     {RevivePopup::kIdentifier, RevivePopup::BuildTemplate},
                     {LosePopup::kIdentifier, LosePopup::BuildTemplate},
                     {WinPopupController::kIdentifier, WinPopupController::BuildTemplate}});
        StartCountdown(ModeGameType::Night1);
    }

    // Asking for a T also checks that the current popup is one, so callers need no separate test
    // of which popup is in front.
    template <class T>
    T& Top() {
        auto* popup = dynamic_cast<T*>(CanvasManager::GetCurrentMenuByLayer(eUILayer::Popup));
        EXPECT_NE(popup, nullptr) << "not the top popup";
        return *popup;
    }
    // No frame passes between the push and the return, so a countdown is timed from the caller's
    // first Advance.
    RevivePopup& OpenRevive() {
        MatchUi::Push(RevivePopup::kIdentifier);
        return Top<RevivePopup>();
    }
    // Looks at the whole hierarchy, so a button under a hidden parent counts as hidden. An unset
    // reference does too.
    static bool Shown(const Ref<Button>& button) {
        return button && button->gameObject().activeInHierarchy();
    }
    // Whole names are compared, so counting "Revive_Mode_0" does not pick up "F_Revive_Mode_0".
    int Count(const std::string& name) const {
        const auto names = EventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(ResultPopupsTest, TheReviveOfferCountsDownFromFiveAndThenLeadsToTheLosePopup) {
    RevivePopup& revive = OpenRevive();
    std::vector<std::string> seen;
    // Samples the text in the middle of each second, away from the moment it changes: at 2.5 s it
    // reads 5 - 2 = 3. The button is still hidden at 1.5 s and shown at 2.5 s.
    for (int second = 0; second <= 5; ++second) {
        Advance(0.5);
        seen.push_back(revive.waitTimeReviveText->text);
        EXPECT_EQ(Shown(revive.btnNoThanks), second >= 2) << "after " << second << ".5 s";
        Advance(0.5);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_TRUE(PopupOpen(RevivePopup::kIdentifier)) << "0 still shows for a second";
    Advance(1.5);
    EXPECT_FALSE(PopupOpen(RevivePopup::kIdentifier));
    EXPECT_TRUE(PopupOpen(LosePopup::kIdentifier));
    EXPECT_EQ(Count("Lose_Mode_0"), 1);
}

TEST_F(ResultPopupsTest, AWatchedReviveBringsThePlayerBackAndIsCountedOnceAsTheFirst) {
    CharacterControl* player = Rules().charControl.Get();
    ASSERT_NE(player, nullptr);
    // Two revives in one night tell the two events apart: the plain one is recorded both times,
    // the F_ one only for the first.
    for (int time = 0; time < 2; ++time) {
        OpenRevive().btnRevive->onClick.Invoke();
        Advance(0.5);  // the closing animation
        EXPECT_FALSE(PopupOpen(RevivePopup::kIdentifier));
        EXPECT_FALSE(PopupOpen(LosePopup::kIdentifier));
    }
    EXPECT_EQ(ads.asked, (std::vector<RewardPlaceID>{RewardPlaceID::Revive, RewardPlaceID::Revive}));
    EXPECT_EQ(Count("Revive_Mode_0"), 2);
    EXPECT_EQ(Count("F_Revive_Mode_0"), 1);
    EXPECT_TRUE(data->GetNightGamePlayData(ModeGameType::Night1).FirstReviveNights);
}

TEST_F(ResultPopupsTest, AReviveVideoNotWatchedLetsTheCountdownGoOnFromWhereItStood) {
    ads.watched = false;
    RevivePopup& revive = OpenRevive();
    Advance(2.5);  // 5, 4, 3 shown
    revive.btnRevive->onClick.Invoke();
    EXPECT_TRUE(PopupOpen(RevivePopup::kIdentifier));
    EXPECT_EQ(revive.waitTimeReviveText->text, "3");
    // At 2.5 s the text was 3, so one more second of countdown gives 2. A countdown that restarted
    // after the failed video would show a higher number.
    Advance(1.0);
    EXPECT_EQ(revive.waitTimeReviveText->text, "2");
}

TEST_F(ResultPopupsTest, MoreTimeBoughtRunsTheClockAgainAndDeclinedCountsTheLossOnce) {
    // Emptying the clock by hand and calling CheckLose stands for a time-out, without playing the
    // whole night.
    hud->currentTimeCountdown = 0.0f;
    Rules().CheckLose(true);
    Advance(2.0);  // the delay before the result
    MoreTimePopup& offer = Top<MoreTimePopup>();
    EXPECT_FALSE(Shown(offer.closeButton)) << "\"No, thanks\" waits 3 s";
    EXPECT_EQ(offer.valueRewardText->text, "+" + std::to_string(offer.valueReward) + "s");
    offer.getAdsButton->onClick.Invoke();
    Advance(0.5);
    EXPECT_FALSE(PopupOpen(MoreTimePopup::kIdentifier));
    EXPECT_FALSE(Rules().isLose);
    // The clock stood at 0, so the bought seconds are all there is on it.
    EXPECT_FLOAT_EQ(hud->currentTimeCountdown, static_cast<float>(offer.valueReward));

    // The second time-out of the night has no offer left: straight to the lose popup.
    hud->currentTimeCountdown = 0.0f;
    Rules().CheckLose(true);
    Advance(2.0);
    EXPECT_TRUE(PopupOpen(LosePopup::kIdentifier));
    // Two time-outs but one loss: the one answered by buying time must not be counted, neither as
    // an event nor in the saved data.
    EXPECT_EQ(Count("Lose_Mode_0"), 1);
    EXPECT_EQ(data->GetNightGamePlayData(ModeGameType::Night1).CountLoseNights, 1);
    EXPECT_EQ(GameData::CountLoseMode, 1);
}

TEST_F(ResultPopupsTest, LossesInARowRaiseTheLoseCountToThreeAtMost) {
    // Expects 1, 2, 3, 3, 3 if the cap is three, while the night's own tally goes on to 5. The
    // first pass relies on the static count starting at 0.
    for (int loss = 1; loss <= 5; ++loss) {
        MatchUi::Push(LosePopup::kIdentifier);
        EXPECT_EQ(GameData::CountLoseMode, std::min(loss, LosePopup::kMaxCountLoseMode));
        CanvasManager::Pop(LosePopup::kIdentifier);
    }
    EXPECT_EQ(data->GetNightGamePlayData(ModeGameType::Night1).CountLoseNights, 5);
}

TEST_F(ResultPopupsTest, TheWinMultiplierSlidesAndAVideoPaysTheSlotUnderTheArrow) {
    MatchUi::Push(WinPopupController::kIdentifier);
    auto& win = Top<WinPopupController>();
    std::vector<int32_t> seen;
    for (int frame = 0; frame < 600; ++frame) {
        Advance(1.0 / 60.0);
        // Only changes are stored, so an arrow resting on one slot for many frames adds a single
        // entry.
        if (seen.empty() || seen.back() != win.valueXCoin) seen.push_back(win.valueXCoin);
    }
    // Left to right and back: every slot in turn, the middle one paying five times.
    EXPECT_GE(seen.size(), 5u) << "the arrow slides over the slots";
    EXPECT_NE(std::find(seen.begin(), seen.end(), 5), seen.end());
    // Read with no frame before the press, or the arrow could move on to another slot. With the
    // arrow in the middle the payout is valueCoin * 5.
    const int32_t multiplier = win.valueXCoin;
    const int32_t coins = data->Coin();
    win.rewardCoinButton->onClick.Invoke();
    EXPECT_EQ(ads.asked.back(), RewardPlaceID::X2RewardLosePopup);
    Advance(3.0);  // the fly-in lands, the popup closes without an interstitial
    EXPECT_EQ(data->Coin(), coins + win.valueCoin * multiplier);
    EXPECT_EQ(Count("Win_Mode_0"), 1);
    EXPECT_EQ(Count("F_Win_Mode_0"), 1);
    EXPECT_EQ(data->GetNightGamePlayData(ModeGameType::Night1).CountWinNights, 1);
}

TEST_F(ResultPopupsTest, NoThanksPaysThePlainRewardOnceAndAFailedVideoChangesNothing) {
    ads.watched = false;
    MatchUi::Push(WinPopupController::kIdentifier);
    auto& win = Top<WinPopupController>();
    EXPECT_FALSE(Shown(win.noThanksButton)) << "\"No, thanks\" waits 3 s";
    const int32_t coins = data->Coin(), diamonds = data->Diamond();
    win.rewardCoinButton->onClick.Invoke();
    Advance(0.5);
    EXPECT_EQ(data->Coin(), coins) << "an unwatched video pays nothing";
    EXPECT_TRUE(PopupOpen(WinPopupController::kIdentifier));
    Advance(3.0);
    ASSERT_TRUE(Shown(win.noThanksButton));
    // Both presses come in the same frame, so the first must block the second at once and not when
    // the popup has closed.
    win.noThanksButton->onClick.Invoke();
    win.noThanksButton->onClick.Invoke();  // a second press while it closes pays nothing more
    Advance(3.0);
    EXPECT_EQ(data->Coin(), coins + win.valueCoin);
    EXPECT_EQ(data->Diamond(), diamonds + win.valueDiamond);
    EXPECT_EQ(GameData::CountLoseMode, 0);
}

}  // namespace
}  // namespace tikkel
