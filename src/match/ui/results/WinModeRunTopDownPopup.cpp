/*
 * Shows where the player finished in a race night and pays for it. OnEnable counts the win and has
 * InitRank take the place from the gameplay menu's rank slots and the reward from the remote
 * config; the results stay in members that Pay reads, so InitRank must run first. The player takes
 * the pay once, or doubled after a video. Pay starts the currency effects, their end leads to
 * Close, and OnCloseEnded goes home after the closing animation.
 */
#include "match/ui/results/WinModeRunTopDownPopup.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/AbbrevationUtility.h"
#include "data/catalogues/Catalogues.h"
#include "data/types/ItemResourceType.h"
#include "engine/core/GameObject.h"
#include "engine/system/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/PopupAnimatorController.h"
#include "framework/ui/PopupTemplate.h"
#include "match/GameController.h"
#include "match/MatchUi.h"
#include "match/ui/GamePlayMenu.h"
#include "match/ui/RankSlot.h"
#include "match/ui/results/NightWinCount.h"
#include "match/ui/results/RankVictoryController.h"
#include "services/ads/API.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/currency/CurrencyWallet.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace tikkel {
namespace {

void Block(const Ref<GameObject>& blocker, bool blocked) {
    if (GameObject* b = blocker.Get()) b->SetActive(blocked);
}

// Places past the end of the list share its last entry: with four entries, index 7 gives the
// fourth. An empty list gives 0, which also keeps the clamp from getting an upper bound of -1.
int32_t At(const std::vector<int32_t>& list, int index) {
    if (list.empty()) return 0;
    return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

// Matches on the slot's current rank, not on its position in the list. Null means nobody holds
// that rank, and InitRank then hides the row.
const RankSlot* SlotAt(const std::vector<Ref<RankSlot>>& slots, int rank) {
    for (const Ref<RankSlot>& slot : slots)
        if (slot && slot->currentRank == rank) return slot.Get();
    return nullptr;
}

}  // namespace

void WinModeRunTopDownPopup::BuildTemplate(GameObject& root) {
    PopupAnimatorController& animator = BuildPopupTemplate(root, kLayout);
    WinModeRunTopDownPopup* popup = root.AddComponent<WinModeRunTopDownPopup>();
    popup->_UILayer = eUILayer::Popup;
    popup->popupAnimatorController = &animator;
    // Layout names count from 1, so index 0 takes "rankRow1". A row the layout lacks leaves its
    // entry empty, which InitRank checks for.
    for (int i = 0; i < kRows; ++i)
        if (GameObject* row = UiFactory::FindChild(root, "rankRow" + std::to_string(i + 1)))
            popup->listRankVictory[i] = &RankVictoryController::Bind(*row);
    popup->rank4 = BoundObject(root, "rank4");
    popup->rank5To10 = BoundObject(root, "rank5To10");
    popup->x2RewardButton = BoundWidget<Button>(root, "x2RewardButton");
    popup->noThanksButton = BoundWidget<Button>(root, "noThanksButton");
    popup->valueCoinCollectedValueText = BoundWidget<Text>(root, "valueCoinCollectedValueText");
    popup->valueDiamondCollectedValueText = BoundWidget<Text>(root, "valueDiamondCollectedValueText");
    popup->iconReward = BoundWidget<Image>(root, "iconReward");
    popup->blockClickObj = BoundObject(root, "blockClickObj");
    popup->titleText = BoundWidget<Text>(root, "Title");
}

void WinModeRunTopDownPopup::Awake() {
    if (Button* b = x2RewardButton.Get()) b->onClick.AddListener([this] { RewardCoinButtonClick(); });
    if (Button* b = noThanksButton.Get()) b->onClick.AddListener([this] { NoThanksButtonClick(); });
    if (PopupAnimatorController* animator = popupAnimatorController.Get())
        animator->SetEventEndAnimClosePopup([this] { OnCloseEnded(); });
}

void WinModeRunTopDownPopup::OnEnable() {
    paying_ = false;
    isReward = false;
    Block(blockClickObj, false);
    ShowBound(x2RewardButton, true);
    if (AudioManager::Exists()) AudioManager::Instance().Shot("Victory");
    CountNightWin(GameController::Night());
    InitRank();
    ShowBound(noThanksButton, false);
    noThanksDelay_ = StartRoutine(ShowNoThanksLater());
}

Routine WinModeRunTopDownPopup::ShowNoThanksLater() {
    co_await WaitForSeconds{kNoThanksDelay};
    // The video may have been watched, or a payout begun, during the delay; the decline button
    // must then stay hidden.
    ShowBound(noThanksButton, !isReward && !paying_);
}

bool WinModeRunTopDownPopup::DiamondReward() const {
    return typeReward == static_cast<int32_t>(ItemResourceType::Diamond);
}

void WinModeRunTopDownPopup::InitRank() {
    // Static so that the reference below has a list to bind to for the whole method when there is
    // no gameplay menu.
    static const std::vector<Ref<RankSlot>> kNone;
    const std::vector<Ref<RankSlot>>& slots =
        GamePlayMenu::Exists() ? GamePlayMenu::Instance().ListRanking() : kNone;
    const RankSlot* player = nullptr;
    for (const Ref<RankSlot>& slot : slots)
        if (slot && slot->id_player == 0) player = slot.Get();
    // Counted from 0 to index the reward lists, whereas currentRank counts from 1: third place is
    // stored as 2. The slot with id 0 is the player's; without one the player is treated as first.
    playerRank = player ? player->currentRank - 1 : 0;
    const ModeRunTopDown config = RemoteConfig::Current<ModeRunTopDown>();
    typeReward = At(config.ListTypeReward, playerRank);
    valueReward = At(config.ListValueReward, playerRank);
    // Coins picked up during the night are paid on top of the place's reward, whichever currency
    // that is in.
    valueBonus = GameController::Exists() ? GameController::Instance().coinValue : 0;
    if (Image* icon = iconReward.Get())
        if (const ItemResourceInfo* info = Catalogues::Shared().itemResourceData.GetItemResourceInfo(
                static_cast<ItemResourceType>(typeReward)))
            icon->sprite = info->icon;
    if (Text* t = titleText.Get())
        t->text = playerRank == 0 ? std::string(kWonTitle) : Format(kPlaceTitle, playerRank + 1);
    // Fourth place is playerRank 3, so one object is for that place alone and the other for
    // everything below it. For the first three places both are off.
    if (GameObject* o = rank4.Get()) o->SetActive(playerRank == 3);
    if (GameObject* o = rank5To10.Get()) o->SetActive(playerRank > 3);
    if (Text* t = valueCoinCollectedValueText.Get())
        t->text =
            AbbrevationUtility::AbbreviateNumber(DiamondReward() ? valueBonus : valueReward + valueBonus);
    if (Text* t = valueDiamondCollectedValueText.Get())
        t->text = AbbrevationUtility::AbbreviateNumber(DiamondReward() ? valueReward : 0);

    // The place the next bound row asks for, counted from 1 like currentRank.
    rankCount = 1;
    for (int i = 0; i < kRows; ++i) {
        RankVictoryController* row = listRankVictory[i].Get();
        if (!row) continue;
        // If kRows were 4, a player in seventh place would give the rows 1, 2, 3 and 7, and a
        // player in second place 1, 2, 3 and 4.
        const bool last = i == kRows - 1;
        // The last row is the player's own, unless the player already stands among the places above it.
        const RankSlot* slot = last && playerRank >= kRows - 1 ? player : SlotAt(slots, rankCount);
        row->gameObject().SetActive(slot != nullptr);
        if (slot) {
            const bool isPlayer = slot == player;
            const int place = slot->currentRank - 1;
            // The player's row takes the values stored above, the same ones Pay hands out; the
            // other rows look theirs up by their own place. The bonus is passed for every row, but
            // Init counts it for the player's alone.
            row->Init(slot->currentRank, slot->currentName,
                      isPlayer ? typeReward : At(config.ListTypeReward, place),
                      isPlayer ? valueReward : At(config.ListValueReward, place), valueBonus, isPlayer);
        }
        ++rankCount;
    }
}

void WinModeRunTopDownPopup::HandleSafeChoice() {
    if (Button* b = noThanksButton.Get(); b && b->gameObject().activeSelf()) NoThanksButtonClick();
}

void WinModeRunTopDownPopup::NoThanksButtonClick() {
    // Pay sets paying_ and nothing before the next OnEnable clears it, so one showing pays at most
    // once by this button.
    if (paying_) return;
    Block(blockClickObj, true);
    Pay(1, "victory");
}

void WinModeRunTopDownPopup::RewardCoinButtonClick() {
    API* ads = API::I();
    if (!ads || paying_) return;
    Block(blockClickObj, true);
    // A video not watched to its reward lowers the blocker again, so the player can still choose
    // either button. After a success the blocker stays up while the pay flies in.
    ads->ShowReward(
        [self = Ref<WinModeRunTopDownPopup>(this)](bool watched) {
            if (!self) return;
            if (!watched) {
                Block(self->blockClickObj, false);
                return;
            }
            // Set before Pay, because Close reads it to leave out the interstitial.
            self->isReward = true;
            // If the delay were still running, it could bring the decline button up to its check
            // again; stopping it settles the matter.
            self->StopRoutine(self->noThanksDelay_);
            ShowBound(self->x2RewardButton, false);
            ShowBound(self->noThanksButton, false);
            self->Pay(2, "victory_x2");
        },
        RewardPlaceID::X2RewardLosePopup);
}

// Works out both currencies and makes sure the popup closes exactly once afterwards. Doubling
// covers the bonus too: a place paying 100 coins with 30 picked up gives 260 coins at multiplier
// 2, and one paying 5 diamonds gives 10 diamonds and 60 coins.
void WinModeRunTopDownPopup::Pay(int32_t multiplier, const char* placement) {
    paying_ = true;
    const bool diamonds = DiamondReward();
    const int32_t coins = multiplier * (diamonds ? valueBonus : valueReward + valueBonus);
    const int32_t gems = diamonds ? multiplier * valueReward : 0;
    Vector2 from;
    // Both currencies fly from the middle of the coin text, the diamonds included.
    if (Text* t = valueCoinCollectedValueText.Get()) t->GetComponent<RectTransform>()->CenterOnScreen(from);
    const auto close = [self = Ref<WinModeRunTopDownPopup>(this)] {
        if (self) self->Close();
    };
    // The popup closes once, on the last fly-in to land: the coins', unless only diamonds are paid.
    const bool coinsClose = coins > 0;
    // Tells whether a grant has taken over the closing. When both currencies are paid, the
    // diamonds get an empty callback and leave this false, so the coin grant alone decides.
    bool closes = false;
    if (gems > 0)
        closes = CurrencyWallet::GrantWithEffect(CurrencyType::Diamond, gems, placement, from,
                                                 coinsClose ? std::function<void()>() : close) &&
                 !coinsClose;
    if (coinsClose)
        closes = CurrencyWallet::GrantWithEffect(CurrencyType::Coin, coins, placement, from, close);
    // Covers a payout of nothing and a grant that returned false while holding the callback;
    // without this direct call the popup would stay open behind its click blocker.
    if (!closes) close();
}

// A player who has just watched the rewarded video goes straight to the closing animation.
// Everyone else gets an interstitial first when ads are present, and its result makes no
// difference to the closing.
void WinModeRunTopDownPopup::Close() {
    const auto close = [self = Ref<WinModeRunTopDownPopup>(this)](bool) {
        if (self)
            if (PopupAnimatorController* animator = self->popupAnimatorController.Get())
                animator->CloseAnimator();
    };
    API* ads = API::I();
    if (!isReward && ads)
        ads->ShowFull(close, InterPlaceID::Win);
    else
        close(false);
}

void WinModeRunTopDownPopup::OnCloseEnded() {
    Pop();
    MatchUi::LoadHomeScene(false);
}

}  // namespace tikkel
