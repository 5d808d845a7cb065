#pragma once

#include <array>

#include "data/types/ModeGameType.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseUIMenu.h"

namespace tikkel {

class Button;
class GameObject;
class RectTransform;
class Text;

// The first home menu: one tile for each of the four nights; a tile picks the night and loads the match.
class HomeMenu : public BaseUIMenu {
public:
    static constexpr const char* kIdentifier = "MainUI/HomeMenu";
    static constexpr const char* kLayout = "ui/menus/HomeMenu.json";

    std::array<Ref<Button>, 4> nightTiles;  // the objects "Night1".."Night4"
    Ref<Button> settingButton;
    Ref<Text> title;
    Ref<RectTransform> currencyHeader;

    void ChooseNight(ModeGameType night);
    // The back key on the home screen does nothing: it never quits unasked.
    void HandleSafeChoice() override {}
    // Keys start on the first night, not on the gear in the corner.
    GameObject* NavigationStart() const override;

    void Awake() override;
    // On a narrow screen the title steps down below the currency header instead of running under it.
    void Update() override;

    // The menu's template: its layout and this component, bound by child names.
    static void BuildTemplate(GameObject& root);
};

}  // namespace tikkel
