#include "scenes/home/HomeMenu.h"

#include <string>

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiLayoutLoader.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/ui/CanvasManager.h"
#include "meta/settings/SettingPopup.h"
#include "scenes/SceneLoadManager.h"

namespace tikkel {

void HomeMenu::BuildTemplate(GameObject& root) {
    root.AddComponent<RectTransform>()->Stretch();
    UiLayoutLoader::Load(kLayout, root);
    HomeMenu* menu = root.AddComponent<HomeMenu>();
    menu->_UILayer = eUILayer::Menu;
    for (size_t i = 0; i < menu->nightTiles.size(); ++i)
        if (GameObject* tile = UiFactory::FindChild(root, "Night" + std::to_string(i + 1)))
            menu->nightTiles[i] = tile->GetComponent<Button>();
    menu->settingButton = BoundWidget<Button>(root, "settingButton");
}

void HomeMenu::Awake() {
    for (size_t i = 0; i < nightTiles.size(); ++i)
        if (Button* tile = nightTiles[i].Get())
            tile->onClick.AddListener([this, i] { ChooseNight(static_cast<ModeGameType>(i)); });
    if (Button* button = settingButton.Get())
        button->onClick.AddListener([] { CanvasManager::Push(SettingPopup::kIdentifier, {true}); });
}

GameObject* HomeMenu::NavigationStart() const {
    const Button* first = nightTiles.front().Get();
    return first ? &first->gameObject() : nullptr;
}

void HomeMenu::ChooseNight(ModeGameType night) {
    if (GameData* data = GameData::I()) data->SetCurrentNight(night);
    SceneLoadManager::Instance().LoadSceneWithName("GamePlayMenu");
}

}  // namespace tikkel
