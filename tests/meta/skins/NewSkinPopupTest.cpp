/*
 * Tests the popup that offers the player a locked skin, or diamonds once every skin is owned. Each
 * test first arranges which skins are owned or already offered, then opens the popup, runs time
 * forward by hand and presses its buttons. Outcomes are read back from the player data, the
 * recorded ad requests and a counter of shop refresh events.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "meta/skins/NewSkinPopup.h"
#include "meta/skins/SkinPreview.h"
#include "tests/meta/MetaPopupFixture.h"

namespace tikkel {
namespace {

// Lives outside the fixture because the listener is a plain function, so its value would carry
// over between tests if SetUp did not zero it.
int shopRefreshes = 0;
void CountShopRefresh(Component*, const std::any&) {
    ++shopRefreshes;
}

class NewSkinPopupTest : public test::MetaPopupFixture {
protected:
    void SetUp() override {
        SetUpPopups({{"Popup/NewSkinPopup", &NewSkinPopup::BuildTemplate}});
        shopRefreshes = 0;
        EventDispatcher::RegisterListener(EventID::UpdateShopSkin, EventCallback(&CountShopRefresh));
    }
    NewSkinPopup& OpenOffer() { return Open<NewSkinPopup>(NewSkinPopup::kIdentifier); }
    // Closes the offer the way a player who declines does: the close button, once it shows.
    void Decline(NewSkinPopup& popup) {
        // The button only shows after this delay, so pressing sooner would not decline anything.
        // The later half second lets the popup finish closing.
        Advance(NewSkinPopup::kCloseDelay);
        Press(popup.closeButton);
        Advance(0.5);
        ASSERT_FALSE(CanvasManager::IsPopupShow(NewSkinPopup::kIdentifier));
    }
    // Only unlocks, never locks: a kept id that is already owned stays owned. An empty set leaves
    // no skin locked.
    void OwnAllBut(std::set<int32_t> keep) {
        for (int32_t id : data->ListIdSkinLock())
            if (!keep.count(id)) data->UnlockSkin(id);
    }
};

TEST_F(NewSkinPopupTest, OffersOneLockedSkinUntilItIsOwnedThenEveryOtherBeforeStartingOver) {
    OwnAllBut({4, 7, 9});
    NewSkinPopup& popup = OpenOffer();
    // Copied by value, so later openings are compared with the first pick and not with whatever
    // the popup holds by then.
    const int32_t first = popup.idSkin;
    ASSERT_TRUE(first == 4 || first == 7 || first == 9) << first;
    EXPECT_TRUE(popup.skinRewardObj->activeSelf());
    EXPECT_FALSE(popup.itemRewardObj->activeSelf());
    EXPECT_EQ(popup.characterSkeleton->skinId(), first) << "the preview wears the offered skin";
    Decline(popup);
    EXPECT_EQ(OpenOffer().idSkin, first) << "declined, the same skin comes back";
    Decline(popup);

    // Owned elsewhere: one of the other two comes next.
    data->UnlockSkin(first);
    NewSkinPopup& next = OpenOffer();
    EXPECT_NE(next.idSkin, first);
    EXPECT_TRUE(next.idSkin == 4 || next.idSkin == 7 || next.idSkin == 9) << next.idSkin;
    Decline(next);
}

TEST_F(NewSkinPopupTest, OnceEveryLockedSkinWasOfferedTheOffersStartOver) {
    OwnAllBut({4, 7});
    data->SetSkinVictoryProgressDisplay(4);
    data->SetSkinVictoryProgressDisplay(7);
    const int32_t offer = OpenOffer().idSkin;
    EXPECT_TRUE(offer == 4 || offer == 7) << offer;
    // Opening marks its own pick as offered again, so only the other skin can show the clearing:
    // an offer of 4 must leave 7 unmarked.
    EXPECT_FALSE(data->IsSkinVictoryProgressDisplayed(offer == 4 ? 7 : 4)) << "the offered set was cleared";
    EXPECT_TRUE(data->IsSkinVictoryProgressDisplayed(offer));
}

TEST_F(NewSkinPopupTest, AVideoPaysTheOfferAndAFailedOneChangesNothing) {
    struct Case {
        const char* name;
        bool allOwned;
        bool watched;
    };
    // The skin cases must run first, because owning every skin is not undone between rounds.
    for (const Case c : {Case{"skin watched", false, true}, Case{"skin refused", false, false},
                         Case{"diamonds watched", true, true}, Case{"diamonds refused", true, false}}) {
        SCOPED_TRACE(c.name);
        if (c.allOwned) OwnAllBut({});
        // Read afresh each round, since the rewards of earlier rounds stay in the data.
        const int32_t diamondsBefore = data->Diamond();
        const int32_t wornBefore = data->SkinSelectedID();
        NewSkinPopup& popup = OpenOffer();
        const int32_t offer = popup.idSkin;
        // A negative id means there is no skin to offer.
        EXPECT_EQ(offer < 0, c.allOwned);
        EXPECT_EQ(popup.itemRewardObj->activeSelf(), c.allOwned);
        EXPECT_EQ(popup.valueItemText->text, "+10") << "the diamond gift of the built-in record";
        ads.watched = c.watched;
        ads.asked.clear();
        events.clear();
        Press(popup.getAdsButton);
        // Stops the test here on a mismatch, as the next check indexes the first request.
        ASSERT_EQ(ads.asked.size(), 1u);
        EXPECT_EQ(ads.asked[0], c.allOwned ? RewardPlaceID::GetDiamondNewSkinVictory
                                           : RewardPlaceID::GetSkinNewSkinVictory);
        Advance(0.5);
        if (!c.watched) {
            EXPECT_TRUE(CanvasManager::IsPopupShow(NewSkinPopup::kIdentifier));
            EXPECT_FALSE(popup.blockClickObj->activeSelf()) << "a refused video leaves the offer usable";
            EXPECT_EQ(data->Diamond(), diamondsBefore);
            EXPECT_EQ(data->SkinSelectedID(), wornBefore);
            // A refused offer is still open and has to go before the next round opens its own.
            Decline(popup);
            continue;
        }
        EXPECT_FALSE(CanvasManager::IsPopupShow(NewSkinPopup::kIdentifier));
        if (c.allOwned) {
            EXPECT_EQ(data->Diamond(), diamondsBefore + 10 + 1) << "the gift and the video's own diamond";
            EXPECT_EQ(Count("diamond_earn"), 2);
        } else {
            EXPECT_TRUE(data->CheckSkinUnlock(offer));
            EXPECT_EQ(data->SkinSelectedID(), offer) << "the won skin is worn at once";
            EXPECT_EQ(shopRefreshes, 1);
        }
    }
}

TEST_F(NewSkinPopupTest, TheBackKeyClosesOnlyOnceTheCloseButtonShows) {
    NewSkinPopup& popup = OpenOffer();
    popup.HandleSafeChoice();
    // Half a second is enough for a close to finish, so a popup still showing proves the key was
    // ignored. This needs kCloseDelay to be longer than that.
    Advance(0.5);
    EXPECT_TRUE(CanvasManager::IsPopupShow(NewSkinPopup::kIdentifier)) << "the offer is seen before it goes";
    EXPECT_FALSE(Shown(popup.closeButton));
    Advance(NewSkinPopup::kCloseDelay);
    EXPECT_TRUE(Shown(popup.closeButton));
    popup.HandleSafeChoice();
    Advance(0.5);
    EXPECT_FALSE(CanvasManager::IsPopupShow(NewSkinPopup::kIdentifier));
}

}  // namespace
}  // namespace tikkel
