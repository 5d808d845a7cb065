#include "meta/currency/CurrencyManager.h"

#include <string>
#include <vector>

#include "data/catalogues/Catalogues.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/Palette.h"
#include "meta/currency/AddItemEffectManager.h"
#include "meta/currency/TextData.h"
#include "services/currency/CurrencyWallet.h"

namespace tikkel {
namespace {

constexpr float kPillWidth = 250.0f;
constexpr float kSpacing = 20.0f;

// A counter pill: the currency's icon, its display balance and a plus badge; returns its button.
Button& Pill(GameObject& parent, const char* name, const std::string& icon, TextData::TextType type,
             Color accent, RectTransform*& iconRect) {
    Button& pill =
        UiFactory::CreateButton(name, parent, {kPillWidth, CurrencyManager::kHeight}, "", palette::kPanel);
    pill.gameObject().GetComponent<Image>()->cornerRadius = CurrencyManager::kHeight * 0.5f;
    Image& art = UiFactory::CreatePanel("Icon", pill.gameObject(), {76.0f, 76.0f}, Color::White());
    art.sprite = icon;
    art.preserveAspect = true;
    art.raycastTarget = false;
    art.rectTransform().SetAnchoredPosition({-kPillWidth * 0.5f + 42.0f, 0.0f});
    iconRect = &art.rectTransform();
    Text& amount = UiFactory::CreateText("Amount", pill.gameObject(), {130.0f, 70.0f}, "0", 44.0f);
    amount.SetColor(accent);
    amount.effect = TextEffect::Outline;
    amount.rectTransform().SetAnchoredPosition({6.0f, 0.0f});
    amount.gameObject().AddComponent<TextData>()->textType = type;
    Image& plus =
        UiFactory::CreatePanel("Plus", pill.gameObject(), {52.0f, 52.0f}, palette::kTikkelGreen, 26.0f);
    plus.raycastTarget = false;
    plus.rectTransform().SetAnchoredPosition({kPillWidth * 0.5f - 36.0f, 0.0f});
    Text& sign = UiFactory::CreateText("Sign", plus.gameObject(), {52.0f, 52.0f}, "+", 44.0f);
    sign.SetColor(palette::kOutline);
    sign.rectTransform().Stretch();
    return pill;
}

}  // namespace

CurrencyManager& CurrencyManager::Build(GameObject& parent) {
    GameObject* root = CreateGameObject("CurrencyHeader", &parent);
    RectTransform* rect = root->AddComponent<RectTransform>();
    rect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({1.0f, 1.0f});
    rect->SetAnchoredPosition({-kMargin, -kMargin});

    const ItemResourceData& items = Catalogues::Shared().itemResourceData;
    const auto icon = [&items](ItemResourceType type) {
        const ItemResourceInfo* info = items.GetItemResourceInfo(type);
        return info ? info->icon : std::string();
    };
    CurrencyManager* header = root->AddComponent<CurrencyManager>();
    AddItemEffectManager* effects = root->AddComponent<AddItemEffectManager>();
    effects->itemResourceData = &items;
    RectTransform* coinIcon = nullptr;
    RectTransform* diamondIcon = nullptr;
    header->coinButton = &Pill(*root, "coinButton", icon(ItemResourceType::Coin), TextData::TextType::Coin,
                               palette::kCoinGold, coinIcon);
    header->diamondButton = &Pill(*root, "diamondButton", icon(ItemResourceType::Diamond),
                                  TextData::TextType::Diamond, palette::kDiamondCyan, diamondIcon);
    effects->posCoinUI = coinIcon;
    effects->posDiamondUI = diamondIcon;
    std::vector<RectTransform*> row{header->coinButton->GetComponent<RectTransform>(),
                                    header->diamondButton->GetComponent<RectTransform>()};
    if (Resources::Exists(std::string("Prefabs/UI/") + kSettingPopup)) {
        header->settingButton =
            &UiFactory::CreateButton("settingButton", *root, {kHeight, kHeight}, "", palette::kPanelLight);
        row.push_back(header->settingButton->GetComponent<RectTransform>());
    }
    // Laid out from the right edge leftwards.
    float right = 0.0f;
    for (auto it = row.rbegin(); it != row.rend(); ++it) {
        RectTransform& item = **it;
        item.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
        item.SetPivot({1.0f, 0.5f});
        item.SetAnchoredPosition({-right, 0.0f});
        right += item.sizeDelta().x + kSpacing;
    }
    rect->SetSizeDelta({right - kSpacing, kHeight});
    return *header;
}

void CurrencyManager::Awake() {
    if (Button* button = coinButton.Get())
        button->onClick.AddListener([] { CanvasManager::Push(CurrencyWallet::kNotEnoughPopup, {true}); });
    if (Button* button = diamondButton.Get())
        button->onClick.AddListener([] { CanvasManager::Push(CurrencyWallet::kNotEnoughPopup, {false}); });
    if (Button* button = settingButton.Get())
        button->onClick.AddListener([] { CanvasManager::Push(kSettingPopup, {true}); });
}

}  // namespace tikkel
