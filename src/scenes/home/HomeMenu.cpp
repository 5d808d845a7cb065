/*
 * Builds the home menu and keeps it usable at different widths. BuildTemplate loads the layout and
 * stores references to its widgets; Awake then walks the tile references and gives each one found
 * a click listener that leads to ChooseNight. Update measures the title against the currency
 * header and picks one of two heights for it. Widgets that were not found stay empty references,
 * which the later methods check before use.
 */
#include "scenes/home/HomeMenu.h"

#include <string>

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiLayoutLoader.h"
#include "engine/ui/WidgetBinding.h"
#include "meta/currency/CurrencyManager.h"
#include "scenes/SceneLoadManager.h"

namespace tikkel {

void HomeMenu::BuildTemplate(GameObject& root) {
    root.AddComponent<RectTransform>()->Stretch();
    // The layout has to be loaded first: the lookups below search the root's children by name.
    UiLayoutLoader::Load(kLayout, root);
    HomeMenu* menu = root.AddComponent<HomeMenu>();
    menu->_UILayer = eUILayer::Menu;
    for (size_t i = 0; i < menu->nightTiles.size(); ++i)
        if (GameObject* tile = UiFactory::FindChild(root, "Night" + std::to_string(i + 1)))
            menu->nightTiles[i] = tile->GetComponent<Button>();
    menu->settingButton = BoundWidget<Button>(root, "settingButton");
    // The gear joins the currency header's row, which opens the settings from there.
    CurrencyManager& header = CurrencyManager::Build(root, menu->settingButton.Get());
    menu->currencyHeader = header.GetComponent<RectTransform>();
    if (GameObject* title = UiFactory::FindChild(root, "Title")) menu->title = title->GetComponent<Text>();
}

void HomeMenu::Awake() {
    // A tile's index becomes its ModeGameType, so "Night1" chooses value 0 and "Night4" value 3;
    // the order of the array must follow the enum.
    for (size_t i = 0; i < nightTiles.size(); ++i)
        if (Button* tile = nightTiles[i].Get())
            tile->onClick.AddListener([this, i] { ChooseNight(static_cast<ModeGameType>(i)); });
}

GameObject* HomeMenu::NavigationStart() const {
    const Button* first = nightTiles.front().Get();
    return first ? &first->gameObject() : nullptr;
}

void HomeMenu::Update() {
    Text* text = title.Get();
    RectTransform* header = currencyHeader.Get();
    RectTransform* own = GetComponent<RectTransform>();
    if (!text || !header || !own) return;
    constexpr float kTop = -40.0f;  // the layout's place for the title
    constexpr float kGap = 16.0f;
    const float halfRoom = own->size().x * 0.5f;
    // Measured from the menu's centre. With a menu 1080 wide, a header 400 wide and a margin of 20
    // this is 120: a title 240 wide needs 120 + 16 = 136 and clashes, one 200 wide needs 116 and
    // stays.
    const float headerLeft = halfRoom - header->sizeDelta().x - CurrencyManager::kMargin;
    const bool clash = text->PreferredSize().x * 0.5f + kGap > headerLeft;
    const float y = clash ? -(CurrencyManager::kMargin + CurrencyManager::kHeight + kGap) : kTop;
    RectTransform& rect = text->rectTransform();
    if (rect.anchoredPosition().y != y) rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
}

void HomeMenu::ChooseNight(ModeGameType night) {
    // The night is stored before the load is requested, so the match scene can read it from
    // GameData.
    if (GameData* data = GameData::I()) data->SetCurrentNight(night);
    SceneLoadManager::Instance().LoadSceneWithName("GamePlayMenu");
}

}  // namespace tikkel
