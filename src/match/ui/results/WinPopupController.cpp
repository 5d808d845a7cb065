/*
 * Runs the popup shown after a won night, from working out the pay to loading the home scene.
 * OnEnable sets the amounts and starts an arrow sweeping over five slots, and Update turns the
 * arrow's position into the coin multiplier. Both buttons lead through Pay and Close to the
 * closing animation, whose end event pops the popup and goes home. The rewarded path pays the
 * multiplied coins, the plain one the base coins. closing_, set by Pay, makes both button handlers
 * return at once, and blockClickObj is switched on while a video, a payment or the skin progress
 * runs.
 */
#include "match/ui/results/WinPopupController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/AbbrevationUtility.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/audio/AudioManager.h"
#include "framework/haptics/VibrationManager.h"
#include "framework/ui/PopupAnimatorController.h"
#include "framework/ui/PopupTemplate.h"
#include "match/GameController.h"
#include "match/MatchUi.h"
#include "match/ui/results/NightWinCount.h"
#include "services/ads/API.h"
#include "services/currency/CurrencyWallet.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace tikkel {
namespace {

constexpr Color kSlotIdle = Color::White();
constexpr Color kSlotPicked = {0.0f, 1.0f, 0.0f, 1.0f};
constexpr float kProgressSeconds = 1.0f;

GameRemote WinRecord() {
    if (!RemoteConfig::Exists()) return {};
    const RemoteConfig& remote = RemoteConfig::Instance();
    return RemoteConfig::Read(remote.gameRemote, remote.gameRemoteDF);
}

void Block(const Ref<GameObject>& blocker, bool blocked) {
    if (GameObject* b = blocker.Get()) b->SetActive(blocked);
}

}  // namespace

void WinPopupController::BuildTemplate(GameObject& root) {
    PopupAnimatorController& animator = BuildPopupTemplate(root, kLayout);
    WinPopupController* popup = root.AddComponent<WinPopupController>();
    popup->_UILayer = eUILayer::Popup;
    popup->popupAnimatorController = &animator;
    popup->rewardCoinButton = BoundWidget<Button>(root, "rewardCoinButton");
    popup->noThanksButton = BoundWidget<Button>(root, "noThanksButton");
    popup->titleText = BoundWidget<Text>(root, "titleText");
    popup->valueRewardCoinText = BoundWidget<Text>(root, "valueRewardCoinText");
    popup->valueCoinCollectedValueText = BoundWidget<Text>(root, "valueCoinCollectedValueText");
    popup->valueDiamondCollectedValueText = BoundWidget<Text>(root, "valueDiamondCollectedValueText");
    popup->playerNameText = BoundWidget<Text>(root, "playerNameText");
    popup->blockClickObj = BoundObject(root, "blockClickObj");
    popup->arrowRect = BoundWidget<RectTransform>(root, "arrowRect");
    // Layout names count from 1 while the array counts from 0: index 0 binds slotText1 and index 4
    // binds slotText5.
    for (size_t i = 0; i < popup->listTextSlotSlider.size(); ++i)
        popup->listTextSlotSlider[i] = BoundWidget<Text>(root, "slotText" + std::to_string(i + 1));
    popup->skinCompleteProgress = BoundWidget<Image>(root, "skinCompleteProgress");
    popup->skinCompleteFillProgress = BoundWidget<Image>(root, "skinCompleteFillProgress");
    popup->progressValueText = BoundWidget<Text>(root, "progressValueText");
}

void WinPopupController::Awake() {
    // With no GameController the player counts as not a monster, so the title falls back to
    // winCharacter.
    const bool monsterPlayer =
        GameController::Exists() && IsMonsterSide(GameController::Instance().typeCharacter);
    if (Text* title = titleText.Get()) title->text = monsterPlayer ? winBoss : winCharacter;
    if (Button* b = noThanksButton.Get()) b->onClick.AddListener([this] { NoThanksButtonClick(); });
    if (Button* b = rewardCoinButton.Get()) b->onClick.AddListener([this] { RewardCoinButtonClick(); });
    if (PopupAnimatorController* animator = popupAnimatorController.Get()) {
        // The skin progress waits for the opening animation to end. Leaving hangs on the closing
        // animation in the same way: OnCloseEnded is reached through this event, not called by
        // Close.
        animator->SetEventEndAnimOpenPopup([this] { ShowSkinProgress(); });
        animator->SetEventEndAnimClosePopup([this] { OnCloseEnded(); });
    }
    if (Text* name = playerNameText.Get())
        if (const GameData* data = GameData::I()) {
            name->translated = false;
            name->text = data->ShownPlayerName();
        }
}

void WinPopupController::OnEnable() {
    // Left true from an earlier showing, this flag would make both buttons do nothing.
    closing_ = false;
    isReward = false;
    GameData* data = GameData::I();
    if (data) data->SetCountGamePlay(data->CountGamePlay() + 1);
    if (API* ads = API::I()) ads->RequestReview();

    const GameRemote record = WinRecord();
    const auto night = static_cast<size_t>(GameController::Night());
    // A night past the end of the list pays 0 coins: with three entries, nights 0 to 2 have a pay
    // and night 3 gets none. A negative night becomes a huge index through the cast and fails the
    // same test.
    valueCoin = night < record.CoinWinMode.size() ? record.CoinWinMode[night] : 0;
    // A diamond amount already above zero is kept; the record only fills in a missing one.
    if (valueDiamond <= 0) valueDiamond = record.DiamondWinMode;
    if (data) data->SetCountWinShowMoreDiamond(data->CountWinShowMoreDiamond() + 1);

    ShowBound(rewardCoinButton, true);
    ShowBound(noThanksButton, false);
    Block(blockClickObj, false);
    if (Text* t = valueCoinCollectedValueText.Get())
        t->text = AbbrevationUtility::AbbreviateNumber(valueCoin);
    if (Text* t = valueDiamondCollectedValueText.Get())
        t->text = AbbrevationUtility::AbbreviateNumber(valueDiamond);
    // -1 matches no slot, so the first CheckSlot applies its slot's colour, multiplier and text.
    // Until then the preview uses the first multiplier: 100 coins show as 200.
    indexSlotSlider = -1;
    valueXCoin = kSlotMultipliers.front();
    if (Text* t = valueRewardCoinText.Get())
        t->text = AbbrevationUtility::AbbreviateNumber(static_cast<int64_t>(valueCoin) * valueXCoin);
    noThanksDelay_ = StartRoutine(ShowNoThanksLater());
    if (AudioManager::Exists()) AudioManager::Instance().Shot("Victory");
    StartArrow();
    CountNightWin(GameController::Night());
    GameData::CountLoseMode = 0;
}

// Reads isReward after the wait, so a video rewarded in the meantime keeps the button hidden.
// HandleSafeChoice tests this button's visibility, which is why the back key does nothing before
// the delay is over.
Routine WinPopupController::ShowNoThanksLater() {
    co_await WaitForSeconds{kNoThanksDelay};
    ShowBound(noThanksButton, !isReward);
}

// Sweeps to the end chosen by arrowMoveLeft, then flips the flag and calls itself, so the arrow
// goes back and forth until StopArrow. The flag changes only on completion, so a call after
// StopArrow resumes the broken-off sweep in the same direction. The duration follows from the
// distance: a full sweep from -400 to 400 takes 800 / 500 = 1.6 seconds.
void WinPopupController::StartArrow() {
    RectTransform* rt = arrowRect.Get();
    if (!rt) return;
    const float end = arrowMoveLeft ? listLimitPosXSlotSlider.front() : listLimitPosXSlotSlider.back();
    arrow_ = tween::AnchorPosX(*rt, end, kArrowSpeed)
                 .SetSpeedBased()
                 .SetEase(Ease::InOutQuad)
                 .OnComplete([self = Ref<WinPopupController>(this)] {
                     if (!self) return;
                     self->arrowMoveLeft = !self->arrowMoveLeft;
                     self->StartArrow();
                 });
}

void WinPopupController::StopArrow() {
    if (arrow_.IsActive()) arrow_.Kill();
}

void WinPopupController::Update() {
    CheckSlot();
}

void WinPopupController::CheckSlot() {
    RectTransform* rt = arrowRect.Get();
    if (!rt) return;
    const float x = rt->anchoredPosition().x;
    // Each limit is the inclusive left edge of its slot. At x = 100 the limits -240, -80 and 80
    // are passed but 240 is not, giving slot 3 and multiplier 3. Positions beyond either end stay
    // in slot 0 or 4, so the index fits both arrays.
    int slot = 0;
    while (slot + 1 < static_cast<int>(kSlotMultipliers.size()) && x >= listLimitPosXSlotSlider[slot + 1])
        ++slot;
    // This runs every frame; returning while the slot is unchanged limits the pulse and the
    // vibration to one per crossing.
    if (slot == indexSlotSlider) return;
    if (indexSlotSlider >= 0)
        if (Text* old = listTextSlotSlider[indexSlotSlider].Get()) old->SetColor(kSlotIdle);
    indexSlotSlider = slot;
    valueXCoin = kSlotMultipliers[slot];
    if (Text* picked = listTextSlotSlider[slot].Get()) {
        picked->SetColor(kSlotPicked);
        // A pulse still running from an earlier pass is stopped and the scale put back to one;
        // otherwise the new pulse would start from an enlarged size and return to it.
        tween::Kill(picked->transform());
        picked->transform().SetLocalScale(Vector2::One());
        tween::Scale(picked->transform(), 1.5f, 0.2f).SetEase(Ease::InOutQuad).SetLoops(2, LoopType::Yoyo);
    }
    if (Text* t = valueRewardCoinText.Get())
        t->text = AbbrevationUtility::AbbreviateNumber(static_cast<int64_t>(valueCoin) * valueXCoin);
    if (VibrationManager::Exists()) VibrationManager::Instance().Vibrate(HapticType::MediumImpact);
}

void WinPopupController::HandleSafeChoice() {
    if (Button* b = noThanksButton.Get(); b && b->gameObject().activeSelf()) NoThanksButtonClick();
}

void WinPopupController::RewardCoinButtonClick() {
    API* ads = API::I();
    if (!ads || closing_) return;
    Block(blockClickObj, true);
    // The arrow halts before the video starts, so the slot and its multiplier hold still until the
    // callback reads valueXCoin.
    StopArrow();
    ads->ShowReward(
        [self = Ref<WinPopupController>(this)](bool watched) {
            if (!self) return;
            // Without a watched video nothing is paid and the choice is open again, with the arrow
            // moving on from where it stopped.
            if (!watched) {
                Block(self->blockClickObj, false);
                self->StartArrow();
                return;
            }
            self->isReward = true;
            self->StopRoutine(self->noThanksDelay_);
            ShowBound(self->rewardCoinButton, false);
            ShowBound(self->noThanksButton, false);
            self->Pay(self->valueCoin * self->valueXCoin, self->valueDiamond, "victory_x2", false);
        },
        RewardPlaceID::X2RewardLosePopup);
}

void WinPopupController::NoThanksButtonClick() {
    if (closing_) return;
    Block(blockClickObj, true);
    StopArrow();
    ShowBound(rewardCoinButton, false);
    ShowBound(noThanksButton, false);
    Pay(valueCoin, valueDiamond, "victory", true);
}

// Grants the diamonds without a callback and ties closing to the coins. `done` is called directly
// when there are no coins or their grant returns false, so the popup still closes when nothing
// flies in.
void WinPopupController::Pay(int32_t coins, int32_t diamonds, const char* placement, bool interstitial) {
    closing_ = true;
    Vector2 from;
    if (Text* t = valueRewardCoinText.Get()) t->GetComponent<RectTransform>()->CenterOnScreen(from);
    const Ref<WinPopupController> self = this;
    if (diamonds > 0) CurrencyWallet::GrantWithEffect(CurrencyType::Diamond, diamonds, placement, from);
    // The coins' fly-in lands last: the popup closes when it has.
    const auto done = [self, interstitial] {
        if (self) self->Close(interstitial);
    };
    if (coins <= 0 || !CurrencyWallet::GrantWithEffect(CurrencyType::Coin, coins, placement, from, done))
        done();
}

void WinPopupController::Close(bool interstitial) {
    // The ad's result is ignored, so the popup closes whatever it reports. Only the plain reward
    // asks for an interstitial, as the other path has just shown a video.
    const auto close = [self = Ref<WinPopupController>(this)](bool) {
        if (self)
            if (PopupAnimatorController* animator = self->popupAnimatorController.Get())
                animator->CloseAnimator();
    };
    API* ads = API::I();
    if (interstitial && ads)
        ads->ShowFull(close, InterPlaceID::Win);
    else
        close(false);
}

void WinPopupController::OnCloseEnded() {
    StopArrow();
    Pop();
    MatchUi::LoadHomeScene(false);
}

// Stores the new count first, wrapping to 0 at the maximum, but animates from the old one. With a
// maximum of 3 and a count of 2, 0 is stored while the bar fills from 2/3 to full. The clamp keeps
// a stored count outside the range from drawing past the bar.
void WinPopupController::ShowSkinProgress() {
    GameData* data = GameData::I();
    if (!data) return;
    const int32_t max = GameData::MaxCountSkinProgressVictory;
    const int32_t before = data->ProgressSkinVictoryCurrentCount();
    data->SetProgressSkinVictoryCurrentCount(before + 1 >= max ? 0 : before + 1);
    const int32_t shown = std::clamp(before, 0, max - 1);
    if (Image* fill = skinCompleteFillProgress.Get()) {
        fill->SetFillAmount(static_cast<float>(shown) / max);
        tween::Fill(*fill, static_cast<float>(shown + 1) / max, kProgressSeconds).SetEase(Ease::Linear);
    }
    // Integer division rounds down, so with a maximum of 3 the steps run 0 to 33, 33 to 66 and 66
    // to 100. Only the last step reaches 100, the value CountProgressUp tests to offer a skin.
    StartRoutine(CountProgressUp(shown * 100 / max, (shown + 1) * 100 / max));
}

// Advances one percent per frame, both ends included, so 0 to 33 takes 34 frames whatever the
// bar's own tween does. Clicks stay blocked through OfferNewSkin when the bar is full, and that
// routine lifts the block.
Routine WinPopupController::CountProgressUp(int32_t from, int32_t to) {
    Block(blockClickObj, true);
    for (int32_t percent = from; percent <= to; ++percent) {
        if (Text* t = progressValueText.Get()) t->text = std::to_string(percent) + "%";
        co_await NextFrame{};
    }
    if (to < 100) {
        Block(blockClickObj, false);
        co_return;
    }
    co_await OfferNewSkin();
}

Routine WinPopupController::OfferNewSkin() {
    if (Image* icon = skinCompleteProgress.Get())
        tween::Scale(icon->transform(), 1.2f, 0.25f).SetLoops(2, LoopType::Yoyo);
    // The wait outlasts the icon's pulse of 2 x 0.25 seconds, so the pulse ends before the new
    // popup comes up. The bar is then emptied to match the count of 0 already stored.
    co_await WaitForSeconds{1.0};
    MatchUi::Push(kNewSkinPopup);
    if (Image* fill = skinCompleteFillProgress.Get()) fill->SetFillAmount(0.0f);
    if (Text* t = progressValueText.Get()) t->text = "0%";
    Block(blockClickObj, false);
}

}  // namespace tikkel
