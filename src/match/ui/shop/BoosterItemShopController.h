#pragma once

#include <string>

#include "data/types/SkillNameType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class Button;
class GameObject;
class Image;
class Text;

// One booster in the shop before a night: its picture, name and what it does, and the button that
// tries it for this night by watching a video. There are no prices: the equip and diamond buttons
// stay hidden.
class BoosterItemShopController : public Component {
public:
    static constexpr const char* kLayout = "ui/popups/BoosterItemShop.json";
    static constexpr const char* kMonsterDecoyDetail = "A decoy monster fools the tikkels";

    Ref<Text> titleText;
    Ref<Text> valueItemText;  // "+10s" on the more-time booster, else empty
    Ref<Text> detailText;     // what the booster does tonight
    Ref<Image> skillIconImage;
    Ref<Image> displayPanelImage;
    Ref<Button> equipButton;
    Ref<Button> buyWithDiamondButton;
    Ref<Button> tryButton;
    Ref<Text> valueDiamondText;
    Ref<GameObject> triedMark;  // shown once the booster is taken for the night

    // Pictures that replace the catalogue's icon for the player's side.
    std::string plushorBoostSpeedSprite = "art/ui/shop/BoostSpeed_Plushor.svg";
    std::string spindlaBoostSpeedSprite = "art/ui/shop/BoostSpeed_Spindla.svg";
    std::string crattoBoostSpeedSprite = "art/ui/shop/BoostSpeed_Cratto.svg";
    std::string tikkelStrawSkill = "art/catalogues/boosters/DropStraw.svg";
    std::string monsterStrawSkill = "art/ui/shop/DropStraw_Monster.svg";

    SkillNameType itemInfo = SkillNameType::None;

    // A row from its layout under `parent`, its widgets bound and its buttons wired.
    static BoosterItemShopController& Create(GameObject& parent);

    void SetItemInfo(SkillNameType skill);
    // Name, icon, text and value from the catalogue, the icon suited to the player's side.
    void SetUp();
    // Ready to be tried: only the try button shows.
    void UpdateItem();
    // `type` has been taken for the night: no button is left on its row.
    void UpdateItemWithTry(SkillNameType type);
    // A rewarded video; watched to the end, the booster is the night's.
    void TryButtonClick();
    void EquipButtonClick() {}
    void BuyWithDiamondButtonClick() {}

private:
    void OnTried();
    // The picture for the player's side, or the catalogue's own.
    std::string IconFor(const std::string& catalogueIcon) const;
    std::string DetailFor(const std::string& catalogueDetail) const;
};

}  // namespace tikkel
