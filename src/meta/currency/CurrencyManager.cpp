/*
 * Builds the header of currency counters and keeps it clear of a popup's panel. Build makes the
 * root, the reward fly-in component and one pill per currency, hands the pill icons to the fly-in
 * as landing points, then lays everything out through Arrange. Awake wires the taps. Update
 * matters only while keepClearOf is set: it measures the row against that panel and falls back to
 * a column.
 */
#include "meta/currency/CurrencyManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/catalogues/Catalogues.h"
#include "engine/core/GameObject.h"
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
    // Offsets count from the pill's centre. With a width of 250 the icon spans -121 to -45, the
    // amount's box -59 to 71 and the plus badge 63 to 115, so changing kPillWidth moves the icon
    // and badge but not the amount.
    Button& pill =
        UiFactory::CreateButton(name, parent, {kPillWidth, CurrencyManager::kHeight}, "", palette::kPanel);
    pill.gameObject().GetComponent<Image>()->cornerRadius = CurrencyManager::kHeight * 0.5f;
    Image& art = UiFactory::CreatePanel("Icon", pill.gameObject(), {76.0f, 76.0f}, Color::White());
    art.sprite = icon;
    art.preserveAspect = true;
    art.raycastTarget = false;
    art.rectTransform().SetAnchoredPosition({-kPillWidth * 0.5f + 42.0f, 0.0f});
    // Handed back so that Build can make the icon the spot where flying rewards land.
    iconRect = &art.rectTransform();
    Text& amount = UiFactory::CreateText("Amount", pill.gameObject(), {130.0f, 70.0f}, "0", 44.0f);
    amount.SetColor(accent);
    amount.effect = TextEffect::Outline;
    amount.rectTransform().SetAnchoredPosition({6.0f, 0.0f});
    // The "0" above is a placeholder; TextData writes the real balance.
    amount.gameObject().AddComponent<TextData>()->textType = type;
    Image& plus =
        UiFactory::CreatePanel("Plus", pill.gameObject(), {52.0f, 52.0f}, palette::kTikkelGreen, 26.0f);
    // Neither the icon nor the badge takes taps, so the whole pill acts as one button.
    plus.raycastTarget = false;
    plus.rectTransform().SetAnchoredPosition({kPillWidth * 0.5f - 36.0f, 0.0f});
    Text& sign = UiFactory::CreateText("Sign", plus.gameObject(), {52.0f, 52.0f}, "+", 44.0f);
    sign.SetColor(palette::kOutline);
    sign.rectTransform().Stretch();
    return pill;
}

// Two rectangles overlap (their world corners: bottom-left first, top-right third).
bool Overlaps(const RectTransform& a, const RectTransform& b) {
    // The comparisons are strict: rectangles that merely share an edge do not overlap, so a header
    // ending exactly where the panel starts stays a row.
    const auto ca = a.GetWorldCorners(), cb = b.GetWorldCorners();
    return ca[0].x < cb[2].x && cb[0].x < ca[2].x && ca[0].y < cb[2].y && cb[0].y < ca[2].y;
}

}  // namespace

CurrencyManager& CurrencyManager::Build(GameObject& parent, Button* settingButton) {
    GameObject* root = CreateGameObject("CurrencyHeader", &parent);
    RectTransform* rect = root->AddComponent<RectTransform>();
    rect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    // With the pivot in the top-right corner, a change of size in Arrange grows the header
    // leftwards and downwards while its corner stays put.
    rect->SetPivot({1.0f, 1.0f});
    rect->SetAnchoredPosition({-kMargin, -kMargin});

    const ItemResourceData& items = Catalogues::Shared().itemResourceData;
    // A kind missing from the catalogue gives an empty sprite name instead of a null access.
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
    if (settingButton) {
        settingButton->transform().SetParent(&root->transform(), false);
        // Made a square as high as the pills so that the row is even. Its old position does not
        // matter, since Arrange sets anchors, pivot and position anew.
        settingButton->GetComponent<RectTransform>()->SetSizeDelta({kHeight, kHeight});
        header->settingButton = settingButton;
    }
    header->Arrange(false);
    return *header;
}

// Places the buttons that are set and sizes the header to fit them; an unset one leaves no gap.
// With all three in a row, settings sits at 0, diamonds at -104 (84 + 20) and coins at -374 (104 +
// 250 + 20), and the header is 624 wide. In a column the same three sit at 0, -104 and -208, and
// the header is 250 by 292.
void CurrencyManager::Arrange(bool column) {
    column_ = column;
    std::vector<RectTransform*> items;
    for (const Ref<Button>& button : {coinButton, diamondButton, settingButton})
        if (button) items.push_back(button->GetComponent<RectTransform>());
    // From the top-right corner: leftwards in a row (the last at the corner), downwards in a column.
    if (!column) std::reverse(items.begin(), items.end());
    Vector2 extent{0.0f, 0.0f};
    for (RectTransform* item : items) {
        item->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
        item->SetPivot({1.0f, 1.0f});
        const Vector2 size = item->sizeDelta();
        item->SetAnchoredPosition(column ? Vector2{0.0f, -extent.y} : Vector2{-extent.x, 0.0f});
        extent = column ? Vector2{std::max(extent.x, size.x), extent.y + size.y + kSpacing}
                        : Vector2{extent.x + size.x + kSpacing, std::max(extent.y, size.y)};
    }
    // The loop adds a gap after the last item as well. It is taken off so that the rectangle
    // Update tests ends at that item's edge.
    if (column)
        extent.y -= kSpacing;
    else
        extent.x -= kSpacing;
    if (RectTransform* rect = GetComponent<RectTransform>()) rect->SetSizeDelta(extent);
}

void CurrencyManager::Update() {
    const RectTransform* panel = keepClearOf.Get();
    RectTransform* rect = GetComponent<RectTransform>();
    if (!panel || !rect) return;
    // Tried as a row first each frame the screen's shape may have changed; a column only when needed.
    if (column_) Arrange(false);
    // This must follow the return to a row, because Overlaps reads the size Arrange set last.
    // Testing the column instead would find it clear and switch back to the overlapping row on the
    // next frame.
    if (Overlaps(*rect, *panel)) Arrange(true);
}

void CurrencyManager::Awake() {
    // The bool picks the popup's page, true for coins and false for diamonds. The handlers capture
    // nothing, so they do not depend on the header's lifetime.
    if (Button* button = coinButton.Get())
        button->onClick.AddListener([] { CanvasManager::Push(CurrencyWallet::kNotEnoughPopup, {true}); });
    if (Button* button = diamondButton.Get())
        button->onClick.AddListener([] { CanvasManager::Push(CurrencyWallet::kNotEnoughPopup, {false}); });
    if (Button* button = settingButton.Get())
        button->onClick.AddListener([] { CanvasManager::Push(kSettingPopup, {true}); });
}

}  // namespace tikkel
