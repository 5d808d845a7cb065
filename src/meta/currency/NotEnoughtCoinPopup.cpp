/*
 * Offers coins or diamonds for watching a video, one page per currency. BuildTemplate binds the
 * layout's widgets, Init picks the page from the opening parameter, and Start reads the amounts
 * that both the texts and the grants use. A tap on a watch button goes through WatchFor to the ad
 * service, and the wallet is credited from its callback. Closing plays the animation first and
 * pops the menu when that ends.
 */
#include "meta/currency/NotEnoughtCoinPopup.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/system/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/ui/PopupAnimatorController.h"
#include "framework/ui/PopupTemplate.h"
#include "meta/currency/BonusCurencyAdsController.h"
#include "services/ads/API.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/currency/CurrencyWallet.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace tikkel {

void NotEnoughtCoinPopup::BuildTemplate(GameObject& root) {
    PopupAnimatorController& animator = BuildPopupTemplate(root, kLayout);
    NotEnoughtCoinPopup* popup = root.AddComponent<NotEnoughtCoinPopup>();
    popup->_UILayer = eUILayer::Popup;
    popup->popupAnimatorController = &animator;
    // Widgets are found by name, so these strings have to match the names in the layout. The
    // methods below test each reference before using it.
    popup->moneyContent = BoundObject(root, "moneyContent");
    popup->diamondContent = BoundObject(root, "diamondContent");
    popup->closeButton = BoundWidget<Button>(root, "closeButton");
    popup->coinAdsButton = BoundWidget<Button>(root, "btnCoinAds");
    popup->diamondAdsButton = BoundWidget<Button>(root, "btnDiamondAds");
    popup->txtcoin = BoundWidget<Text>(root, "txtcoin");
    popup->txtDiamond = BoundWidget<Text>(root, "txtDiamond");
    for (const Ref<Button>& watch : {popup->coinAdsButton, popup->diamondAdsButton})
        if (Button* button = watch.Get()) BonusCurencyAdsController::Attach(button->gameObject());
}

void NotEnoughtCoinPopup::Init(const MenuParams& initParams) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an empty
    // list and a first parameter that is no bool both open the coin page.
    const bool* page = initParams.empty() ? nullptr : std::any_cast<bool>(&initParams.front());
    isMoney = page ? *page : true;
    if (GameObject* money = moneyContent.Get()) money->SetActive(isMoney);
    if (GameObject* diamond = diamondContent.Get()) diamond->SetActive(!isMoney);
}

void NotEnoughtCoinPopup::Awake() {
    if (Button* button = closeButton.Get()) button->onClick.AddListener([this] { CloseButtonClick(); });
    if (Button* button = coinAdsButton.Get()) button->onClick.AddListener([this] { WatchFor(true); });
    if (Button* button = diamondAdsButton.Get()) button->onClick.AddListener([this] { WatchFor(false); });
    if (PopupAnimatorController* animator = popupAnimatorController.Get())
        animator->SetEventEndAnimClosePopup([this] { Pop(); });
}

void NotEnoughtCoinPopup::Start() {
    // Without a RemoteConfig the amounts stay 0 and ShowAmounts leaves the layout's own wording in
    // place.
    if (!RemoteConfig::Exists()) return;
    const RemoteConfig& remote = RemoteConfig::Instance();
    const GameRemote& record = RemoteConfig::Read(remote.gameRemote, remote.gameRemoteDF);
    coinGetInReward = record.CoinGetInReward;
    diamondGetInReward = record.DiamondGetInReward;
    // Needed although OnEnable writes the texts too: while the amounts are still 0, that call
    // changes nothing.
    ShowAmounts();
}

void NotEnoughtCoinPopup::OnEnable() {
    if (PopupAnimatorController* animator = popupAnimatorController.Get()) animator->OpenAnimator();
    ShowAmounts();
}

void NotEnoughtCoinPopup::ShowAmounts() {
    if (Text* text = txtcoin.Get(); text && coinGetInReward > 0)
        text->text = Format("Watch a video for +{0} coins", coinGetInReward);
    if (Text* text = txtDiamond.Get(); text && diamondGetInReward > 0)
        text->text = Format("Watch a video for +{0} diamonds", diamondGetInReward);
}

void NotEnoughtCoinPopup::CloseButtonClick() {
    // With an animator, Pop comes from the handler set in Awake once the closing animation is
    // over; without one nothing would call it, so it is called directly.
    if (PopupAnimatorController* animator = popupAnimatorController.Get())
        animator->CloseAnimator();
    else
        Pop();
}

void NotEnoughtCoinPopup::WatchFor(bool coins) {
    API* ads = API::I();
    if (!ads) return;
    Button* button = coins ? coinAdsButton.Get() : diamondAdsButton.Get();
    Vector2 from;
    // The start point of the fly-in is taken now, while the button is on screen, not when the
    // video ends.
    if (button) button->GetComponent<RectTransform>()->CenterOnScreen(from);
    const CurrencyType type = coins ? CurrencyType::Coin : CurrencyType::Diamond;
    const int32_t amount = coins ? coinGetInReward : diamondGetInReward;
    // The callback captures copies and not the popup, so the grant does not need the popup to be
    // open still. A video not watched grants nothing.
    ads->ShowReward(
        [type, amount, from](bool watched) {
            if (watched) CurrencyWallet::GrantWithEffect(type, amount, AnalyticPlacement::AdsShop, from);
        },
        coins ? RewardPlaceID::GetCoinAds : RewardPlaceID::GetDiamondAds);
}

}  // namespace tikkel
