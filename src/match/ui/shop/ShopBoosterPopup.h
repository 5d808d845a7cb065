#pragma once

#include <vector>

#include "data/types/SkillNameType.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseUIMenu.h"

namespace tikkel {

class BoosterItemShopController;
class Button;
class GameObject;
class PopupAnimatorController;

// The booster shop between the side choice and the night: each booster can be tried for this one
// night by watching a video. Closing the shop is what starts the night's countdown.
class ShopBoosterPopup : public BaseUIMenu {
public:
    static constexpr const char* kIdentifier = "Popup/ShopBoosterPopup";
    static constexpr const char* kLayout = "ui/popups/ShopBoosterPopup.json";

    // The night boosters, one row each; the shield and the magnet belong to the run.
    std::vector<SkillNameType> listSkillInfo = {SkillNameType::BoostSpeed, SkillNameType::ShowMap,
                                                SkillNameType::MoreTime, SkillNameType::DropStraw};
    std::vector<Ref<BoosterItemShopController>> listItem;
    Ref<Button> closeButton;
    Ref<PopupAnimatorController> popupAnimator;

    // The template: its layout, one row per booster, and this component bound to them.
    static void BuildTemplate(GameObject& root);

    void Awake() override;
    void OnEnable() override;
    // The back key closes the shop as its button does: the night starts either way.
    void HandleSafeChoice() override { CloseButtonClick(); }

    // A fresh start on every opening: nothing taken yet, every row ready to be tried.
    void SetDataForItem();
    void CloseButtonClick();

private:
    void OnCloseEnded();
};

}  // namespace tikkel
