/*
 * Offers one locked skin, or diamonds when none is left, in return for watching a video. OnEnable
 * resets the buttons, has ChooseOffer settle idSkin, and shows the matching reward.
 * GetAdsButtonClick blocks further clicks and starts the video; OnWatched then either lifts the
 * block or gives the reward and closes. The value of idSkin decides the view, the ad placement and
 * the reward alike, so it must not change between OnEnable and OnWatched.
 */
#include "meta/skins/NewSkinPopup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/events/EventDispatcher.h"
#include "framework/ui/PopupAnimatorController.h"
#include "framework/ui/PopupTemplate.h"
#include "meta/skins/SkinPreview.h"
#include "services/ads/API.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/currency/CurrencyWallet.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace tikkel {
namespace {

constexpr float kPreviewScale = 210.0f;  // canvas units per rig unit

void Block(const Ref<GameObject>& blocker, bool blocked) {
    if (GameObject* b = blocker.Get()) b->SetActive(blocked);
}

}  // namespace

void NewSkinPopup::BuildTemplate(GameObject& root) {
    PopupAnimatorController& animator = BuildPopupTemplate(root, kLayout);
    NewSkinPopup* popup = root.AddComponent<NewSkinPopup>();
    popup->_UILayer = eUILayer::Popup;
    popup->popupAnimatorController = &animator;
    popup->characterSkeleton = SkinPreview::Attach(root, "characterSkeleton", kPreviewScale);
    popup->getAdsButton = BoundWidget<Button>(root, "getAdsButton");
    popup->closeButton = BoundWidget<Button>(root, "closeButton");
    popup->valueItemText = BoundWidget<Text>(root, "valueItemText");
    popup->skinRewardObj = BoundObject(root, "skinRewardObj");
    popup->itemRewardObj = BoundObject(root, "itemRewardObj");
    popup->blockClickObj = BoundObject(root, "blockClickObj");
}

void NewSkinPopup::Awake() {
    if (Button* b = getAdsButton.Get()) b->onClick.AddListener([this] { GetAdsButtonClick(); });
    if (Button* b = closeButton.Get()) b->onClick.AddListener([this] { CloseButtonClick(); });
    if (PopupAnimatorController* animator = popupAnimatorController.Get())
        animator->SetEventEndAnimClosePopup([this] { Pop(); });
}

void NewSkinPopup::OnEnable() {
    closing_ = false;
    valueItem = RemoteConfig::Current<GameRemote>().DiamondGetInGift;
    if (Text* t = valueItemText.Get()) t->text = std::string("+").append(std::to_string(valueItem));
    ShowBound(closeButton, false);
    ShowBound(getAdsButton, true);
    Block(blockClickObj, false);
    closeDelay_ = StartRoutine(ShowCloseLater());
    // Must come before the lines below, which read idSkin to choose between the skin and the
    // diamond view.
    ChooseOffer();
    const bool skin = idSkin >= 0;
    if (GameObject* o = skinRewardObj.Get()) o->SetActive(skin);
    if (GameObject* o = itemRewardObj.Get()) o->SetActive(!skin);
    if (SkinPreview* preview = characterSkeleton.Get(); preview && skin) preview->Show(idSkin);
}

void NewSkinPopup::ChooseOffer() {
    GameData* data = GameData::I();
    if (!data) {
        idSkin = -1;
        return;
    }
    // An offer still held in memory comes first, then the one kept in the preferences; both count
    // only while that skin is locked.
    if (idSkin < 0) idSkin = Preferences::GetInt(kOfferKey, -1);
    if (idSkin >= 0 && !data->CheckSkinUnlock(idSkin)) return;
    const std::vector<int32_t> locked = data->ListIdSkinLock();
    std::vector<int32_t> fresh;
    // Keeps the locked skins not yet offered in this round. With 4, 7 and 9 locked and 4 and 7
    // already displayed, only 9 can be drawn. If 9 is then unlocked, nothing fresh remains, the
    // marks are cleared, and 4 and 7 are both open again.
    std::copy_if(locked.begin(), locked.end(), std::back_inserter(fresh),
                 [data](int32_t id) { return !data->IsSkinVictoryProgressDisplayed(id); });
    if (fresh.empty()) {
        // Every locked skin has been offered once: the offers start over.
        data->ClearSkinVictoryProgressDisplay();
        fresh = locked;
    }
    idSkin = fresh.empty() ? -1 : GetRandom(fresh);
    if (idSkin >= 0) data->SetSkinVictoryProgressDisplay(idSkin);
    // A result of -1 is stored too, replacing the id of a skin that is now owned.
    Preferences::SetInt(kOfferKey, idSkin);
}

Routine NewSkinPopup::ShowCloseLater() {
    co_await WaitForSeconds{kCloseDelay};
    // Once a reward has been earned closing_ is true, and the button stays hidden even if the
    // delay runs out.
    ShowBound(closeButton, !closing_);
}

void NewSkinPopup::HandleSafeChoice() {
    // The button's own visibility is the test, so the back key does nothing until the delay has
    // passed.
    if (Button* b = closeButton.Get(); b && b->gameObject().activeSelf()) CloseButtonClick();
}

void NewSkinPopup::GetAdsButtonClick() {
    API* ads = API::I();
    if (!ads || closing_) return;
    // Blocked before the ad is requested, so a second tap can't ask for another video. An
    // unwatched video lifts the block; after a watched one it stays until the next OnEnable.
    Block(blockClickObj, true);
    ads->ShowReward(
        [self = Ref<NewSkinPopup>(this)](bool watched) {
            if (self) self->OnWatched(watched);
        },
        idSkin >= 0 ? RewardPlaceID::GetSkinNewSkinVictory : RewardPlaceID::GetDiamondNewSkinVictory);
}

void NewSkinPopup::OnWatched(bool watched) {
    if (!watched) {
        Block(blockClickObj, false);
        return;
    }
    // From here GetAdsButtonClick returns early, and the delayed close button is called off.
    closing_ = true;
    StopRoutine(closeDelay_);
    ShowBound(closeButton, false);
    if (idSkin >= 0) {
        if (GameData* data = GameData::I()) {
            data->UnlockSkin(idSkin);
            data->SetSkinSelectedID(idSkin);
        }
        // Posted after the unlock and the selection, so listeners that read GameData find the new
        // skin in place.
        EventDispatcher::PostEvent(EventID::UpdateShopSkin, this);
        CloseButtonClick();
        return;
    }
    Vector2 from;
    if (Text* t = valueItemText.Get()) t->GetComponent<RectTransform>()->CenterOnScreen(from);
    const auto close = [self = Ref<NewSkinPopup>(this)] {
        if (self) self->CloseButtonClick();
    };
    // The wallet gets the close callback along with the grant; if it returns false, the popup
    // closes at once instead.
    if (!CurrencyWallet::GrantWithEffect(CurrencyType::Diamond, valueItem, AnalyticPlacement::NewSkinVictory,
                                         from, close))
        close();
}

void NewSkinPopup::CloseButtonClick() {
    if (PopupAnimatorController* animator = popupAnimatorController.Get()) animator->CloseAnimator();
}

}  // namespace tikkel
