/*
 * Shows one goal picture whose opacity tells its state, with an optional tick on top. Create makes
 * the slot with a transparent icon, then InitData or InitDataCollect looks up a sprite and fades
 * it in through Show. Later UpdateStateItemCollect or UpdateStateMission marks the goal as
 * reached. Pictures come from the GameData catalogues, and a failed lookup gives an empty sprite
 * path instead of an error.
 */
#include "match/ui/SlotItemsIngame.h"

#include <string>

#include "data/GameData.h"
#include "data/catalogues/ItemsIngameData.h"
#include "data/catalogues/MissionIngameData.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiLayoutLoader.h"
#include "match/GameController.h"

namespace tikkel {

namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kSilhouetteAlpha = 0.35f;  // a key not yet delivered
constexpr float kIconAlpha = 0.8f;
// Lower than kIconAlpha, so a finished mission dims from 0.8 to 0.5, while a delivered key
// brightens from 0.35 to 1.
constexpr float kDoneAlpha = 0.5f;
constexpr float kBounceScale = 1.5f;

// Both indices count from 0 and are checked against the catalogue, so a collection or picture
// outside it gives an empty path, as does a missing catalogue.
std::string KeySprite(int collection, int index) {
    const GameData* data = GameData::I();
    const ItemsIngameData* items = data ? data->itemsIngameData : nullptr;
    if (!items || collection < 0 || collection >= static_cast<int>(items->listItemIngame.size())) return {};
    const std::vector<std::string>& pictures = items->listItemIngame[collection].items;
    return index >= 0 && index < static_cast<int>(pictures.size()) ? pictures[index] : std::string();
}

std::string MissionSprite(int mission) {
    const GameData* data = GameData::I();
    const MissionIngameData* missions = data ? data->missionIngameData : nullptr;
    const MissionIngameInfo* info =
        missions ? missions->GetMissionIngameInfo(static_cast<MissionIngameName>(mission)) : nullptr;
    return info ? info->normalSprite : std::string();
}

}  // namespace

SlotItemsIngame& SlotItemsIngame::Create(GameObject& parent) {
    GameObject* root = UiLayoutLoader::Load(kLayout, parent);
    if (!root) root = &UiFactory::CreateRect("SlotItemsIngame", parent, {75.0f, 75.0f}).gameObject();
    SlotItemsIngame* slot = root->AddComponent<SlotItemsIngame>();
    if (GameObject* image = UiFactory::FindChild(*root, "icon")) slot->icon = image->GetComponent<Image>();
    if (!slot->icon) slot->icon = &UiFactory::CreatePanel("icon", *root, slot->sizeOriginal, Color::White());
    slot->checkDone = UiFactory::FindChild(*root, "checkDone");
    if (GameObject* tick = slot->checkDone.Get()) tick->SetActive(false);
    if (Image* image = slot->icon.Get()) {
        image->preserveAspect = true;
        image->SetColor(Color::White().WithAlpha(0.0f));  // fades in once it knows its picture
    }
    return *slot;
}

void SlotItemsIngame::InitData(int indexCollection, int indexValue) {
    idSlot = indexValue;
    // Without a GameController there is no night to ask, so the collection number picks the kind
    // of picture: 1 is a mission, and other values give a key from collection 0.
    if (!GameController::Exists()) {
        if (indexCollection == 1)
            Show(MissionSprite(indexValue), kIconAlpha);
        else
            Show(KeySprite(0, indexValue), kSilhouetteAlpha);
        return;
    }
    const ModeGameType night = GameController::Night();
    // On nights other than these two nothing is shown, and the icon keeps the zero alpha it got in
    // Create.
    if (night == ModeGameType::Night2)
        Show(MissionSprite(indexValue), kIconAlpha);
    else if (night == ModeGameType::Night1)
        Show(KeySprite(indexCollection, indexValue), kSilhouetteAlpha);
}

void SlotItemsIngame::InitDataCollect(int indexCollection, int idCollect) {
    // Set back to sizeOriginal whatever size the layout gave the icon. The night is not consulted
    // here, and the picture appears at 0.8 instead of as a silhouette.
    if (Image* image = icon.Get()) image->rectTransform().SetSizeDelta(sizeOriginal);
    Show(KeySprite(indexCollection, idCollect), kIconAlpha);
}

void SlotItemsIngame::UpdateStateItemCollect() {
    Image* image = icon.Get();
    if (!image) return;
    // Two yoyo passes of 0.2 s each: up to 1.5 and back to the starting scale, 0.4 s in total.
    tween::Scale(image->transform(), kBounceScale, kFadeTime)
        .SetLoops(2, LoopType::Yoyo)
        .SetEase(Ease::InOutQuad);
    tween::Fade(*image, 1.0f, kFadeTime);
}

void SlotItemsIngame::UpdateStateMission() {
    if (Image* image = icon.Get()) tween::Fade(*image, kDoneAlpha, kFadeTime);
    if (GameObject* tick = checkDone.Get()) tick->SetActive(true);
}

void SlotItemsIngame::Show(const std::string& sprite, float alpha) {
    Image* image = icon.Get();
    if (!image) return;
    image->sprite = sprite;
    tween::Fade(*image, alpha, kFadeTime);
}

}  // namespace tikkel
