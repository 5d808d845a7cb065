/*
 * Pins a small label with the video bonus to a button and refreshes it from the remote
 * configuration. Attach builds the label's parts once and hands the group and its text to the
 * controller. OnEnable then decides whether the group shows and what it says.
 */
#include "meta/currency/BonusCurencyAdsController.h"

#include "data/catalogues/Catalogues.h"
#include "engine/core/GameObject.h"
#include "engine/system/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/Palette.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace tikkel {

BonusCurencyAdsController& BonusCurencyAdsController::Attach(GameObject& button) {
    // The controller stays on the button, so the label it hides is not what brings it back.
    BonusCurencyAdsController* bonus = button.AddComponent<BonusCurencyAdsController>();
    // The pivot is the pill's centre, so it straddles the button's top edge: 124 wide and centred
    // 20 left of the corner, it reaches from 82 left of it to 42 past it.
    Image& pill = UiFactory::CreatePanel("BonusLabel", button, {124.0f, 52.0f}, palette::kPanel, 26.0f);
    pill.raycastTarget = false;
    RectTransform& rect = pill.rectTransform();
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({-20.0f, 0.0f});
    Image& icon = UiFactory::CreatePanel("Icon", pill.gameObject(), {40.0f, 40.0f}, Color::White());
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    if (const ItemResourceInfo* diamond =
            Catalogues::Shared().itemResourceData.GetItemResourceInfo(ItemResourceType::Diamond))
        icon.sprite = diamond->icon;
    icon.rectTransform().SetAnchoredPosition({-34.0f, 0.0f});
    Text& value = UiFactory::CreateText("valueBonusText", pill.gameObject(), {70.0f, 48.0f}, "", 34.0f);
    value.SetColor(palette::kDiamondCyan);
    value.effect = TextEffect::Outline;
    value.rectTransform().SetAnchoredPosition({18.0f, 0.0f});
    bonus->valueBonusText = &value;
    bonus->parrentObj = &pill.gameObject();
    return *bonus;
}

void BonusCurencyAdsController::OnEnable() {
    int32_t bonus = 0;
    // Without a RemoteConfig the bonus stays 0, which hides the label.
    if (RemoteConfig::Exists()) {
        const RemoteConfig& remote = RemoteConfig::Instance();
        bonus = RemoteConfig::Read(remote.gameRemote, remote.gameRemoteDF).BonusDiamondRewardAds;
    }
    // Only the group is switched, not the button, so OnEnable runs again at the next showing.
    if (GameObject* group = parrentObj.Get()) group->SetActive(bonus > 0);
    if (Text* text = valueBonusText.Get(); text && bonus > 0) text->text = Format("+{0}", bonus);
}

}  // namespace tikkel
