/*
 * Runs a seven-day reward calendar: it shows a card per day, pays the current day's gift, doubled
 * for a watched video, and moves the saved day index on. OnEnable resets the state and goes
 * through Init to CheckCollectDaily, which fills the cards and, until a claim is made, brings up
 * the buttons. Both ways of claiming end in ClaimReward, which pays, saves and starts the closing
 * animation; CheckCollectDaily then repaints the cards. The claimed_ flag ties these steps
 * together.
 */
#include "meta/daily/DailyRewardPopup.h"

#include <string>

#include "data/GameData.h"
#include "data/catalogues/SkinResourceData.h"
#include "engine/core/GameObject.h"
#include "engine/system/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/events/EventDispatcher.h"
#include "framework/ui/PopupAnimatorController.h"
#include "framework/ui/PopupTemplate.h"
#include "framework/ui/ToastMgr.h"
#include "services/ads/API.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/TrackingManager.h"
#include "services/currency/CurrencyWallet.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace tikkel {
namespace {

// The labels say "day one" to "day seven"; like the saved index, the array counts from 0, so index
// 2 is day 3.
constexpr const char* kDayNames[DailyRewardPopup::kDays] = {"第一天", "第二天", "第三天", "第四天",
                                                            "第五天", "第六天", "第七天"};
constexpr const char* kClaimedToast = "奖励成功";

// The coin or diamond amount each day's card shows, day 1 first.
std::array<int32_t, DailyRewardPopup::kDays> DayAmounts(const DailyRewardConfig& c) {
    return {c.DailyGiftDay1, c.DailyGiftDay2, c.DailyGiftDay3, c.DailyGiftDay4,
            c.DailyGiftDay5, c.DailyGiftDay6, c.DailyGiftDay7};
}

// "+" and the amount; appended, not added: g++ 12 at -O3 warns falsely (-Wrestrict) on "+" + std::string.
std::string Plus(int32_t amount) {
    return std::string("+").append(std::to_string(amount));
}

bool SkinOwned(int32_t id) {
    // Without game data a skin counts as not owned.
    const GameData* data = GameData::I();
    return data && data->CheckSkinUnlock(id);
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void DailyRewardPopup::BuildTemplate(GameObject& root) {
    PopupAnimatorController& animator = BuildPopupTemplate(root, kLayout);
    DailyRewardPopup* popup = root.AddComponent<DailyRewardPopup>();
    popup->_UILayer = eUILayer::Popup;
    popup->popupAnimator = &animator;
    for (int i = 0; i < kDays; ++i) {
        // Widget names count from 1 while the arrays count from 0: the pass with i = 2 binds
        // "dayTxt3" and "canGet3".
        const std::string day = std::to_string(i + 1);
        popup->dayTxts[i] = BoundWidget<Text>(root, "dayTxt" + day);
        popup->valueReward[i] = BoundWidget<Text>(root, "valueReward" + day);
        popup->canGets[i] = BoundObject(root, "canGet" + day);
        popup->claimeds[i] = BoundObject(root, "claimed" + day);
    }
    popup->valueDiamondDay7 = BoundWidget<Text>(root, "valueDiamondDay7");
    popup->claim = BoundWidget<Button>(root, "claim");
    popup->noThanks = BoundWidget<Button>(root, "noThanks");
    popup->claimX2 = BoundWidget<Button>(root, "claimX2");
    popup->skinDay3 = BoundWidget<Image>(root, "skinDay3");
    popup->skinDay5 = BoundWidget<Image>(root, "skinDay5");
    popup->skinDay7 = BoundWidget<Image>(root, "skinDay7");
    for (const Ref<Image>& skin : {popup->skinDay3, popup->skinDay5, popup->skinDay7})
        if (Image* image = skin.Get()) image->preserveAspect = true;
    popup->coinDay3 = BoundObject(root, "coinDay3");
    popup->coinDay5 = BoundObject(root, "coinDay5");
    popup->coinDay7 = BoundObject(root, "coinDay7");
}

int DailyRewardPopup::Today() {
    // tm_yday is 0 on January 1, so the result runs from 1 to 366 and never equals the 0 that Init
    // tests for.
    return WallClock::Calendar().tm_yday + 1;
}

void DailyRewardPopup::Awake() {
    if (Button* b = claim.Get()) b->onClick.AddListener([this] { ClickClaimButton(); });
    if (Button* b = claimX2.Get()) b->onClick.AddListener([this] { ClickClaimX2Button(); });
    if (Button* b = noThanks.Get()) b->onClick.AddListener([this] { ClickNoThanksButton(); });
    if (PopupAnimatorController* animator = popupAnimator.Get())
        animator->SetEventEndAnimClosePopup([this] { Pop(); });
}

void DailyRewardPopup::OnEnable() {
    // Lets a popup that is shown again take a claim, and CheckCollectDaily brings up the buttons
    // only while this is false.
    claimed_ = false;
    ShowBound(claim, false);
    ShowBound(claimX2, false);
    ShowBound(noThanks, false);
    Init();
}

void DailyRewardPopup::Init() {
    if (GameData* data = GameData::I(); data && data->Day() == 0) data->SetFirstDay(Today());
    CheckCollectDaily();
}

void DailyRewardPopup::CheckCollectDaily() {
    GameData* data = GameData::I();
    // Claiming day 7 saves index 7, one past the last, so the week starts over at 0 here. This has
    // to come before ShowButtons, which reads the index to choose the buttons.
    if (data && data->IndexOfDayDaily() > kDays - 1) data->SetIndexOfDayDaily(0);
    // The buttons show even without the records, so the calendar can always be closed.
    if (!claimed_) ShowButtons();
    if (!data || !RemoteConfig::Exists()) return;
    const int d = data->IndexOfDayDaily();
    const DailyRewardConfig config = RemoteConfig::Current<DailyRewardConfig>();

    const auto amounts = DayAmounts(config);
    for (int i = 0; i < kDays; ++i) {
        if (Text* t = dayTxts[i].Get()) t->text = kDayNames[i];
        if (Text* t = valueReward[i].Get()) t->text = Plus(amounts[i]);
    }
    // A claimed skin day keeps showing the skin it gave.
    ShowSkinDay(config.DailySkinDay3, skinDay3, coinDay3, d <= 2);
    // The last argument stops the swap to coins once the day is past. Claiming the skin of day 5
    // moves d from 4 to 5, so the card keeps its picture although the skin is now owned; day 3
    // does the same with index 2.
    ShowSkinDay(config.DailySkinDay5, skinDay5, coinDay5, d <= 4);
    const bool day7Owned = SkinOwned(config.DailySkinDay7);
    ShowSkinDay(config.DailySkinDay7, skinDay7, {}, true);
    // Day 7 pays coins whether or not the skin is owned, so its coin group stays visible and
    // ShowSkinDay gets no coin object to switch. When the skin's picture is hidden, the group
    // moves to its anchor point.
    Show(coinDay7, true);
    if (day7Owned)
        if (GameObject* coin = coinDay7.Get()) coin->GetComponent<RectTransform>()->SetAnchoredPosition({});
    // Replaces the text the loop wrote for day 7, as the amount depends on whether the skin is
    // owned.
    if (Text* t = valueReward[kDays - 1].Get())
        t->text = Plus(day7Owned ? config.DailyGiftDay7HadSkin : config.DailyGiftDay7);
    if (Text* t = valueDiamondDay7.Get())
        t->text = Plus(day7Owned ? config.DiamonDay7HadSkin : config.DiamonDay7);

    // With d = 3, cards 1 to 3 are marked claimed and card 4 is marked as available, unless a
    // claim was already recorded today; then no card is.
    const bool claimedToday = data->DayClamReward() == Today();
    for (int i = 0; i < kDays; ++i) {
        Show(claimeds[i], i < d);
        Show(canGets[i], i == d && !claimedToday);
    }
}

void DailyRewardPopup::ShowButtons() {
    const DailyRewardConfig config = RemoteConfig::Current<DailyRewardConfig>();
    // Without game data the first day's buttons are used.
    const int d = GameData::I() ? GameData::I()->IndexOfDayDaily() : 0;
    // A skin cannot be doubled: its day offers the plain claim alone.
    const bool loneSkin =
        (d == 2 && !SkinOwned(config.DailySkinDay3)) || (d == 4 && !SkinOwned(config.DailySkinDay5));
    // Cancels a delay still running from an earlier call, so that a single timer brings up the
    // button.
    StopNoThanks();
    ShowBound(claim, loneSkin);
    // Day 7 offers the doubled claim even with its skin unowned, because coins and diamonds come
    // with it.
    ShowBound(claimX2, !loneSkin);
    ShowBound(noThanks, false);
    if (!loneSkin) noThanksDelay_ = StartRoutine(ShowNoThanksLater());
}

// Sets the skin's picture on a card and, if `refresh` is true, shows either the picture or the
// coins that replace an owned skin. An id the catalogue does not know leaves the picture as it
// was.
void DailyRewardPopup::ShowSkinDay(int32_t skinId, const Ref<Image>& skin, const Ref<GameObject>& coin,
                                   bool refresh) {
    const GameData* data = GameData::I();
    const SkinResourceInfo* info =
        data && data->skinResourceData ? data->skinResourceData->GetSkinResourceInfo(skinId) : nullptr;
    Image* image = skin.Get();
    if (image && info) image->sprite = info->icon;
    if (!refresh) return;
    const bool owned = SkinOwned(skinId);
    if (image) image->gameObject().SetActive(!owned);
    Show(coin, owned);
}

Routine DailyRewardPopup::ShowNoThanksLater() {
    co_await WaitForSeconds{kNoThanksDelay};
    // The flag is read after the wait, since a claim may have been made meanwhile.
    ShowBound(noThanks, !claimed_);
}

void DailyRewardPopup::StopNoThanks() {
    StopRoutine(noThanksDelay_);
    noThanksDelay_ = {};
}

// Acts as a tap on the plain claim, but only while one of the two plain buttons is showing. During
// the delay before noThanks appears it does nothing, so the choice cannot give up the doubled
// reward early.
void DailyRewardPopup::HandleSafeChoice() {
    for (const Ref<Button>& plain : {claim, noThanks})
        if (Button* b = plain.Get(); b && b->gameObject().activeSelf()) return ClickClaimButton();
}

void DailyRewardPopup::ClickClaimButton() {
    if (claimed_) return;
    StopNoThanks();
    ClaimReward(1);
    // By now claimed_ is true, so this repaints the cards without bringing the buttons back.
    CheckCollectDaily();
}

void DailyRewardPopup::ClickClaimX2Button() {
    API* ads = API::I();
    if (!ads || claimed_) return;
    // The callback holds a Ref and not a bare pointer, because the popup may be gone when the
    // video ends. It tests claimed_ again too, as a plain claim could have come first.
    ads->ShowReward(
        [self = Ref<DailyRewardPopup>(this)](bool watched) {
            if (!self || !watched || self->claimed_) return;
            self->StopNoThanks();
            ShowBound(self->noThanks, false);
            self->ClaimReward(2);
            self->CheckCollectDaily();
        },
        RewardPlaceID::X2DailyReward);
}

// Pays the current day's gift, with coins and diamonds multiplied by `x2`: 1 for a plain claim, 2
// after a video, so an amount of 50 becomes 100.
void DailyRewardPopup::ClaimReward(int32_t x2) {
    if (claimed_) return;
    // Set before anything is paid, so that a second call during the grants returns at the test
    // above.
    claimed_ = true;
    GameData* data = GameData::I();
    // With no game data there is no day to pay or save, so the popup just closes.
    if (!data) {
        if (PopupAnimatorController* animator = popupAnimator.Get()) animator->CloseAnimator();
        return;
    }
    ShowBound(claim, false);
    ShowBound(claimX2, false);
    ShowBound(noThanks, false);
    const DailyRewardConfig c = RemoteConfig::Current<DailyRewardConfig>();
    const int d = data->IndexOfDayDaily();
    const std::string placement = AnalyticPlacement::DailyRewardDay(d + 1);
    const auto coins = [&](int32_t amount) {
        CurrencyWallet::Grant(CurrencyType::Coin, x2 * amount, placement);
    };
    const auto diamonds = [&](int32_t amount) {
        CurrencyWallet::Grant(CurrencyType::Diamond, x2 * amount, placement);
    };
    // A skin is granted once whatever `x2` is. It is unlocked and selected before the event goes
    // out, so listeners that read the game data find the new selection.
    const auto skin = [&](int32_t id) {
        data->UnlockSkin(id);
        data->SetSkinSelectedID(id);
        EventDispatcher::PostEvent(EventID::UpdateSkin, this);
        if (TrackingManager::Exists()) {
            TrackingManager::Instance().TrackSkinGet(id, AnalyticValue::SkinFree, placement);
            TrackingManager::Instance().TrackSkinUse(id, placement);
        }
    };
    // The index counts from 0, so case 2 is day 3. On days 3 and 5 an owned skin is replaced by
    // that day's coins.
    switch (d) {
        case 0:
            diamonds(c.DailyGiftDay1);
            break;
        case 1:
            coins(c.DailyGiftDay2);
            break;
        case 2:
            SkinOwned(c.DailySkinDay3) ? coins(c.DailyGiftDay3) : skin(c.DailySkinDay3);
            break;
        case 3:
            coins(c.DailyGiftDay4);
            break;
        case 4:
            SkinOwned(c.DailySkinDay5) ? coins(c.DailyGiftDay5) : skin(c.DailySkinDay5);
            break;
        case 5:
            diamonds(c.DailyGiftDay6);
            break;
        default:
            // Ownership is tested before the skin is unlocked, which decides between the two sets
            // of amounts; testing it afterwards would pick the wrong set.
            if (SkinOwned(c.DailySkinDay7)) {
                coins(c.DailyGiftDay7HadSkin);
                diamonds(c.DiamonDay7HadSkin);
            } else {
                skin(c.DailySkinDay7);
                coins(c.DailyGiftDay7);
                diamonds(c.DiamonDay7);
            }
    }
    // Saved after the grants, since the gift and its placement depend on the old index. After day
    // 7 this stores 7, which CheckCollectDaily turns back to 0.
    data->SetDayClamReward(Today());
    data->SetIndexOfDayDaily(d + 1);
    data->SetDay(data->Day() + 1);
    if (ToastMgr::Exists()) ToastMgr::Instance().Show(kClaimedToast);
    // Only starts the closing; the handler set in Awake pops the popup when the animation ends.
    if (PopupAnimatorController* animator = popupAnimator.Get()) animator->CloseAnimator();
}

}  // namespace tikkel
