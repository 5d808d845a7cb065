/*
 * Opens the reward calendar on a prepared save and checks what a claim pays, what it records and
 * what the cards show. The saved day index picks the gift and the saved day of the last claim
 * decides whether it is still on offer, so tests set these before opening the popup. A second
 * fixture repeats the opening on windows of several sizes and measures the layout in screen
 * rectangles.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/daily/DailyRewardPopup.h"
#include "tests/meta/MetaPopupFixture.h"

namespace tikkel {
namespace {

// The built-in record: days 1..7 pay 100, 150, 200, 250, 300, 400, 500 (day 7 also 10 diamonds; 800 and
// 20 once its skin is owned); days 3, 5 and 7 offer skins 3, 5 and 7.
class DailyRewardPopupTest : public test::MetaPopupFixture {
protected:
    void SetUp() override { SetUpPopups({{"Popup/DailyRewardPopup", &DailyRewardPopup::BuildTemplate}}); }
    DailyRewardPopup& OpenCalendar() { return Open<DailyRewardPopup>(DailyRewardPopup::kIdentifier); }
    static bool Active(const Ref<GameObject>& object) { return object && object->activeSelf(); }
};

TEST_F(DailyRewardPopupTest, EachDayPaysItsGiftOnceDoubledByAVideoUnlessItIsALoneSkin) {
    struct Case {
        const char* name;
        int day;  // IndexOfDayDaily
        bool skinOwned;
        bool doubled;
        int32_t coins, diamonds, skin;  // skin -1: none given
    };
    // Day indexes count from 0. Doubling turns the 200 coins of day 3 into 400, and the 500 coins
    // and 10 diamonds of day 7 into 1000 and 20, while the skin is given once. Day 1 pays its 100
    // in diamonds.
    const Case cases[] = {
        {"day 1", 0, false, false, 0, 100, -1},       {"day 1 doubled", 0, false, true, 0, 200, -1},
        {"day 3 skin", 2, false, false, 0, 0, 3},     {"day 3 owned, doubled", 2, true, true, 400, 0, -1},
        {"day 5 owned", 4, true, false, 300, 0, -1},  {"day 7 skin doubled", 6, false, true, 1000, 20, 7},
        {"day 7 owned", 6, true, false, 800, 20, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->SetIndexOfDayDaily(c.day);
        // The case before has just claimed today's gift; without this the next calendar would have
        // nothing to offer.
        data->SetDayClamReward(0);
        // Set for each case, since a case that wins a skin leaves it unlocked in the shared save.
        for (int32_t id : {3, 5, 7}) c.skinOwned ? data->UnlockSkin(id) : data->LockSkin(id);
        // Balances and the claim count grow from case to case, so the checks below compare
        // differences.
        const int32_t coins = data->Coin(), diamonds = data->Diamond(), claims = data->Day();
        events.clear();
        DailyRewardPopup& popup = OpenCalendar();
        // Day 7 brings coins and diamonds along with its skin, so it can be doubled; days 3 and 5
        // give a skin with nothing beside it.
        const bool loneSkin = c.skin >= 0 && c.day != 6;
        EXPECT_EQ(Shown(popup.claim), loneSkin) << "a skin alone cannot be doubled";
        EXPECT_EQ(Shown(popup.claimX2), !loneSkin);
        EXPECT_TRUE(Active(popup.canGets[c.day]));
        for (int i = 0; i < DailyRewardPopup::kDays; ++i) EXPECT_EQ(Active(popup.claimeds[i]), i < c.day);
        if (c.doubled) {
            Press(popup.claimX2);
        } else if (loneSkin) {
            Press(popup.claim);
        } else {
            // The plain claim appears only after this delay, and Press fails on a button that is
            // not shown.
            Advance(DailyRewardPopup::kNoThanksDelay);
            Press(popup.noThanks);
        }
        Advance(0.6);
        EXPECT_FALSE(CanvasManager::IsPopupShow(DailyRewardPopup::kIdentifier))
            << "a claim closes the calendar";
        EXPECT_EQ(data->Coin() - coins, c.coins);
        // Day 1 doubled therefore adds 200 + 1 = 201 diamonds, and day 3 owned and doubled adds 1
        // although its gift is coins alone. The video's diamond is also tracked as an event of its
        // own, hence two diamond_earn events on day 1.
        const int32_t videoBonus = c.doubled ? 1 : 0;  // every watched video brings a diamond of its own
        EXPECT_EQ(data->Diamond() - diamonds, c.diamonds + videoBonus);
        EXPECT_EQ(data->CoinFake(), data->Coin()) << "no fly-in: the counters show the gift at once";
        if (c.skin >= 0) {
            EXPECT_TRUE(data->CheckSkinUnlock(c.skin));
            EXPECT_EQ(data->SkinSelectedID(), c.skin);
            EXPECT_EQ(Count("skin_tracking"), 2) << "the skin got and the skin worn";
        }
        EXPECT_EQ(Count("coin_earn"), c.coins > 0 ? 1 : 0);
        EXPECT_EQ(Count("diamond_earn"), (c.diamonds > 0 ? 1 : 0) + videoBonus);
        // From index 6 the next is 7 % 7 = 0; from index 2 it is 3.
        EXPECT_EQ(data->IndexOfDayDaily(), (c.day + 1) % DailyRewardPopup::kDays)
            << "the cycle wraps after day 7";
        EXPECT_EQ(data->DayClamReward(), DailyRewardPopup::Today());
        EXPECT_EQ(data->Day(), claims + 1);
    }
}

TEST_F(DailyRewardPopupTest, AfterTheSeventhClaimTheCalendarStartsAgainAndTodaysGiftIsNotOfferedTwice) {
    // Index 7 is one past the last card, the state of a finished cycle; opening the popup is what
    // brings it back to 0. The claim day set to today then keeps the first card from being offered
    // at once.
    data->SetIndexOfDayDaily(7);
    data->SetDayClamReward(DailyRewardPopup::Today());
    DailyRewardPopup& popup = OpenCalendar();
    EXPECT_EQ(data->IndexOfDayDaily(), 0);
    for (int i = 0; i < DailyRewardPopup::kDays; ++i) {
        EXPECT_FALSE(Active(popup.claimeds[i])) << i;
        EXPECT_FALSE(Active(popup.canGets[i])) << "already claimed today: " << i;
        EXPECT_FALSE(popup.dayTxts[i]->text.empty());
    }
    EXPECT_EQ(popup.dayTxts[0]->text, "第一天");
    EXPECT_EQ(popup.dayTxts[6]->text, "第七天");
}

TEST_F(DailyRewardPopupTest, AFailedDoublingLeavesTheCalendarOpenAndTheBackKeyTakesThePlainGift) {
    data->SetDayClamReward(0);
    DailyRewardPopup& popup = OpenCalendar();
    // The video is asked for but counts as not watched, so neither the doubled gift nor the
    // video's own diamond may arrive.
    ads.watched = false;
    Press(popup.claimX2);
    ASSERT_EQ(ads.asked.size(), 1u);
    EXPECT_EQ(ads.asked[0], RewardPlaceID::X2DailyReward);
    // The calendar has been open for about half a second, less than the delay of the plain offer,
    // so the safe choice has nothing to take and must not close it.
    popup.HandleSafeChoice();  // nothing plain is offered yet
    Advance(0.5);
    EXPECT_TRUE(CanvasManager::IsPopupShow(DailyRewardPopup::kIdentifier));
    EXPECT_EQ(data->Diamond(), 0);
    EXPECT_TRUE(Shown(popup.claimX2));
    Advance(DailyRewardPopup::kNoThanksDelay);
    EXPECT_TRUE(Shown(popup.noThanks));
    // The same call now claims, as the plain button is out. The total is exactly 100: the failed
    // video adds nothing.
    popup.HandleSafeChoice();
    Advance(0.6);
    EXPECT_FALSE(CanvasManager::IsPopupShow(DailyRewardPopup::kIdentifier));
    EXPECT_EQ(data->Diamond(), 100);
}

// The calendar on a window of a given size: wide, nearly square and a phone held upright.
class DailyRewardOnScreen : public DailyRewardPopupTest, public ::testing::WithParamInterface<Vector2> {
protected:
    // The window size is changed once the stack is built but before a test opens the calendar,
    // which is therefore laid out for the size under test.
    void SetUp() override {
        DailyRewardPopupTest::SetUp();
        Canvas::SetFallbackScreenSize(GetParam());
    }
    // The fallback size is static, so it is put back to 1920 by 1080 for the tests that follow.
    void TearDown() override {
        Canvas::SetFallbackScreenSize({1920.0f, 1080.0f});
        DailyRewardPopupTest::TearDown();
    }
    // Corners 0 and 2 are opposite ones, so their difference is the size on screen with every
    // scale applied.
    static Rect ScreenRect(const GameObject& widget) {
        const auto corners = widget.GetComponent<RectTransform>()->GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
};

// The whole calendar stands on the screen, its seven cards apart and its buttons inside it; on a phone held
// upright the cards stand in rows, so it is not shrunk to the width and no text is under 16 px.
TEST_P(DailyRewardOnScreen, TheSevenDaysReadOnTheScreen) {
    constexpr float kSmallestTextPixels = 16.0f;
    const Vector2 screen = GetParam();
    data->SetDayClamReward(0);
    DailyRewardPopup& popup = OpenCalendar();
    // Lets the plain button appear, since its place is checked below too.
    Advance(DailyRewardPopup::kNoThanksDelay);
    GameObject* panel = UiFactory::FindChild(popup.gameObject(), "mainContent");
    ASSERT_TRUE(panel);
    const Rect whole = ScreenRect(*panel);
    EXPECT_GE(whole.x, 0.0f);
    EXPECT_GE(whole.y, 0.0f);
    EXPECT_LE(whole.xMax(), screen.x);
    EXPECT_LE(whole.yMax(), screen.y);
    std::array<Rect, DailyRewardPopup::kDays> cards;
    for (int i = 0; i < DailyRewardPopup::kDays; ++i) {
        GameObject* card = UiFactory::FindChild(*panel, "Card" + std::to_string(i + 1));
        ASSERT_TRUE(card);
        cards[i] = ScreenRect(*card);
        // Compares each card with those before it, so the seven cards make 21 pairs and none is
        // tested against itself.
        for (int j = 0; j < i; ++j)
            EXPECT_TRUE(Rect::Intersection(cards[i], cards[j]).empty())
                << "days " << j + 1 << " and " << i + 1;
    }
    for (const Ref<Button>& button : {popup.claimX2, popup.noThanks}) {
        ASSERT_TRUE(Shown(button));
        const Rect rect = ScreenRect(button->gameObject());
        // A button lies wholly inside the panel exactly when cutting it to the panel leaves it
        // unchanged.
        EXPECT_EQ(Rect::Intersection(rect, whole), rect) << button->gameObject().name();
        for (const Rect& card : cards) EXPECT_TRUE(Rect::Intersection(rect, card).empty());
    }
    if (screen.y > screen.x) {
        EXPECT_GT(panel->transform().localScale().x, 0.99f) << "shrunk to the width";
        for (const Text* text : popup.gameObject().GetComponentsInChildren<Text>(true)) {
            const auto& rect = *text->gameObject().GetComponent<RectTransform>();
            const auto corners = rect.GetWorldCorners();
            // Width on screen over width in layout is the scale that reaches the text: a font of
            // 32 at half scale gives 16 and just passes.
            EXPECT_GE(text->fontSize * (corners[2].x - corners[0].x) / rect.size().x, kSmallestTextPixels)
                << text->gameObject().name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DailyRewardOnScreen,
                         ::testing::Values(Vector2{1920.0f, 1080.0f}, Vector2{1024.0f, 768.0f},
                                           Vector2{720.0f, 1560.0f}),
                         [](const ::testing::TestParamInfo<Vector2>& screen) {
                             // The casts drop the decimals, as a test name may not hold a point;
                             // the upright phone becomes 720x1560.
                             return std::to_string(static_cast<int>(screen.param.x)) + "x" +
                                    std::to_string(static_cast<int>(screen.param.y));
                         });

}  // namespace
}  // namespace tikkel
