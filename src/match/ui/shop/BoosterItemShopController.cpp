/*
 * Builds and drives one booster row of the shop. Create loads the layout, binds the widgets and
 * wires the buttons; SetItemInfo then picks the booster and fills the row from the catalogue, with
 * text and icon adjusted to the player's side. A tap on the try button asks for a rewarded video,
 * and a watched one leads to OnTried, which marks the row, passes the booster to the
 * GameController and reports it. itemInfo ties these steps together, so it has to be set before
 * the row can be tried.
 */
#include "match/ui/shop/BoosterItemShopController.h"

#include "data/GameData.h"
#include "data/catalogues/SkillInfoData.h"
#include "engine/system/Format.h"
#include "engine/system/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayoutLoader.h"
#include "engine/ui/WidgetBinding.h"
#include "match/GameController.h"
#include "match/MoreTimeRecords.h"
#include "services/ads/API.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/analytics/TrackingManager.h"

namespace tikkel {

namespace {

void SetShown(const Ref<Button>& button, bool shown) {
    if (Button* b = button.Get()) b->gameObject().SetActive(shown);
}

}  // namespace

BoosterItemShopController& BoosterItemShopController::Create(GameObject& parent) {
    GameObject* root = UiLayoutLoader::Load(kLayout, parent);
    // A missing layout is logged and replaced by an empty object, because Create returns a
    // reference and must have a row to give. The methods below check each widget before use, so a
    // row without them still works as a component.
    if (!root) {
        Log::Error(std::string("BoosterItemShopController: no row layout at ") + kLayout);
        root = CreateGameObject("BoosterItemShop", &parent);
    }
    BoosterItemShopController* row = root->AddComponent<BoosterItemShopController>();
    row->titleText = BoundWidget<Text>(*root, "titleText");
    row->valueItemText = BoundWidget<Text>(*root, "valueItemText");
    row->detailText = BoundWidget<Text>(*root, "detailText");
    row->skillIconImage = BoundWidget<Image>(*root, "skillIconImage");
    row->displayPanelImage = BoundWidget<Image>(*root, "displayPanelImage");
    row->equipButton = BoundWidget<Button>(*root, "equipButton");
    row->buyWithDiamondButton = BoundWidget<Button>(*root, "buyWithDiamondButton");
    row->tryButton = BoundWidget<Button>(*root, "tryButton");
    row->valueDiamondText = BoundWidget<Text>(*root, "valueDiamondText");
    row->triedMark = BoundObject(*root, "triedMark");
    // The listeners hold a Ref and test it, so a click that arrives after the row is gone does
    // nothing.
    Ref<BoosterItemShopController> self(row);
    if (Button* button = row->tryButton.Get())
        button->onClick.AddListener([self] {
            if (self) self->TryButtonClick();
        });
    if (Button* button = row->equipButton.Get())
        button->onClick.AddListener([self] {
            if (self) self->EquipButtonClick();
        });
    if (Button* button = row->buyWithDiamondButton.Get())
        button->onClick.AddListener([self] {
            if (self) self->BuyWithDiamondButtonClick();
        });
    return *row;
}

// The booster is stored first because SetUp and its helpers read itemInfo rather than take a
// parameter.
void BoosterItemShopController::SetItemInfo(SkillNameType skill) {
    itemInfo = skill;
    SetUp();
}

// A booster without a catalogue entry is logged but still shown: its title becomes the type's own
// name, and the text and icon start out empty. DetailFor and IconFor run even then, so a
// side-specific text or picture can still appear. The value text is cleared for everything but
// MoreTime, since a row may have shown another booster before; 10 seconds would read "+10s".
void BoosterItemShopController::SetUp() {
    const GameData* data = GameData::I();
    const SkillInfo* info =
        data && data->skillInfoData ? data->skillInfoData->GetSkillInfo(itemInfo) : nullptr;
    if (!info)
        Log::Error(Format("BoosterItemShopController: no catalogue entry for {0}", ToString(itemInfo)));
    if (Text* title = titleText.Get())
        title->text = info ? info->skillNameString : std::string(ToString(itemInfo));
    if (Text* detail = detailText.Get()) detail->text = DetailFor(info ? info->skillInfoText : std::string());
    if (Image* icon = skillIconImage.Get()) icon->sprite = IconFor(info ? info->icon : std::string());
    if (Text* value = valueItemText.Get())
        value->text = itemInfo == SkillNameType::MoreTime ? Format("+{0}s", MoreTimeBoosterSeconds()) : "";
}

std::string BoosterItemShopController::DetailFor(const std::string& catalogueDetail) const {
    // A monster player's decoy is a monster of its own, not a scarecrow that lures monsters away.
    if (itemInfo == SkillNameType::DropStraw && GameController::Exists() &&
        IsMonsterSide(GameController::Instance().typeCharacter))
        return kMonsterDecoyDetail;
    return catalogueDetail;
}

// Swaps the picture for two boosters only. BoostSpeed has one for each of three monsters and keeps
// the catalogue's for other sides. DropStraw never uses the catalogue's during a night: Tikkel
// gets one picture and every other side the monster one.
std::string BoosterItemShopController::IconFor(const std::string& catalogueIcon) const {
    // Only during a night does the player have a side.
    if (!GameController::Exists()) return catalogueIcon;
    const TypeCharacter side = GameController::Instance().typeCharacter;
    if (itemInfo == SkillNameType::BoostSpeed) {
        switch (side) {
            case TypeCharacter::CrattoMonster:
                return crattoBoostSpeedSprite;
            case TypeCharacter::SpindlaMonster:
                return spindlaBoostSpeedSprite;
            case TypeCharacter::PlushorMonster:
                return plushorBoostSpeedSprite;
            default:
                return catalogueIcon;
        }
    }
    if (itemInfo == SkillNameType::DropStraw)
        return side == TypeCharacter::Tikkel ? tikkelStrawSkill : monsterStrawSkill;
    return catalogueIcon;
}

// Also undoes UpdateItemWithTry, so a row tried at an earlier opening can be offered again.
void BoosterItemShopController::UpdateItem() {
    SetShown(equipButton, false);
    SetShown(buyWithDiamondButton, false);
    SetShown(tryButton, true);
    if (GameObject* mark = triedMark.Get()) mark->SetActive(false);
}

void BoosterItemShopController::UpdateItemWithTry(SkillNameType type) {
    // A type that is not this row's is ignored, so a caller may pass the same type to several rows
    // and only the matching one changes.
    if (type != itemInfo) return;
    SetShown(equipButton, false);
    SetShown(buyWithDiamondButton, false);
    SetShown(tryButton, false);
    if (GameObject* mark = triedMark.Get()) mark->SetActive(true);
}

void BoosterItemShopController::TryButtonClick() {
    API* ads = API::I();
    if (!ads) return;  // no ad service, no video: nothing is taken
    // The row changes only in the callback. A video that was not watched leaves the try button in
    // place for another attempt, and the Ref covers a row destroyed while the video played.
    ads->ShowReward(
        [self = Ref<BoosterItemShopController>(this)](bool watched) {
            if (watched && self) self->OnTried();
        },
        RewardPlaceID::TrySkill);
}

void BoosterItemShopController::OnTried() {
    UpdateItemWithTry(itemInfo);
    // The run mode's manager takes its boosters here as well, once the run scene has one.
    if (GameController::Exists()) GameController::Instance().CheckSkillAdded(itemInfo);
    // The night goes out as a plain integer and the booster as its name, so renaming a
    // SkillNameType string also changes what is reported.
    if (TrackingManager::Exists())
        TrackingManager::Instance().TrackEvent(
            AnalyticEvent::TrySkill,
            {{std::string(AnalyticParam::Mode), static_cast<int32_t>(GameController::Night())},
             {std::string(AnalyticParam::SkillName), std::string(ToString(itemInfo))}});
}

}  // namespace tikkel
