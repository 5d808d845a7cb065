/*
 * Builds and updates one avatar slot. Create makes the widgets and stores references to them,
 * InitData then binds a character and its face, and UpdateState keeps the running count and
 * switches between the free and caught looks. The references are checked before use, so a slot
 * lacking a part still updates the rest.
 */
#include "match/ui/AvatarSlotController.h"

#include <string>

#include "data/GameData.h"
#include "data/catalogues/SkinResourceData.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/audio/AudioManager.h"
#include "match/GameController.h"

namespace tikkel {

namespace {
const Color kGrey = Color::FromHex(0x808080);
constexpr float kTintTime = 0.5f;
}  // namespace

AvatarSlotController& AvatarSlotController::Create(GameObject& parent) {
    Image& border = UiFactory::CreatePanel("AvatarSlot", parent, {kSize, kSize}, Color::White());
    border.raycastTarget = false;
    GameObject& root = border.gameObject();
    AvatarSlotController* slot = root.AddComponent<AvatarSlotController>();
    slot->border = &border;
    border.sprite = slot->alive;
    Image& face = UiFactory::CreatePanel("Avatar", root, {kSize * 0.74f, kSize * 0.74f}, Color::White());
    face.preserveAspect = true;
    face.raycastTarget = false;
    slot->avatar = &face;
    Text& cross = UiFactory::CreateText("Cross", root, {kSize, kSize}, "×", 80.0f);
    cross.SetColor(Color::FromHex(0xff4040));
    cross.effect = TextEffect::Outline;
    cross.gameObject().SetActive(false);
    slot->xIconObj = &cross.gameObject();
    Text& count = UiFactory::CreateText("Count", root, {kSize, 30.0f}, "x0", 26.0f);
    count.effect = TextEffect::Outline;
    // Half the slot plus a gap: -36 - 12 = -48, which centres the count below the border.
    count.transform().SetLocalPosition({0.0f, -kSize / 2.0f - 12.0f});
    slot->txtItemCollectValue = &count;
    return *slot;
}

void AvatarSlotController::InitData(int id, int skin, bool botHasSkin) {
    idChar = id;
    if (Image* frame = border.Get()) frame->sprite = alive;
    const GameData* data = GameData::I();
    if (const SkinResourceData* skins = data ? data->skinResourceData : nullptr) {
        // The player, id 0, uses the full skin list whatever botHasSkin says. An index outside the
        // chosen list leaves the face as it was.
        const auto& list = id == 0 || botHasSkin ? skins->listSkinResource : skins->listSkinBot;
        if (Image* face = avatar.Get(); face && skin >= 0 && skin < static_cast<int>(list.size()))
            face->sprite = list[skin].icon;
    }
    if (Text* count = txtItemCollectValue.Get())
        count->gameObject().SetActive(GameController::Night() == ModeGameType::Night1);
}

void AvatarSlotController::UpdateState(bool caught, int value) {
    if (GameObject* cross = xIconObj.Get()) cross->SetActive(caught);
    Text* count = txtItemCollectValue.Get();
    // `value` is an increment and is ignored on a catch: at 3, adding 2 gives 5, a catch gives 0,
    // and a later 1 shows x1.
    totalValue = caught ? 0 : totalValue + value;
    if (count) {
        count->text = std::string("x").append(std::to_string(totalValue));
        count->gameObject().SetActive(!caught);
    }
    if (Image* frame = border.Get()) frame->sprite = caught ? unalive : alive;
    if (Image* face = avatar.Get()) tween::Tint(*face, caught ? kGrey : Color::White(), kTintTime);
    if (caught) {
        // Ends a pulse still running, so two tweens never drive the slot's scale together.
        tween::Kill(transform(), true);
        // Two yoyo loops are one trip out to 1.2 and one back, 0.3 seconds in all.
        tween::Scale(transform(), 1.2f, 0.15f).SetLoops(2, LoopType::Yoyo);
        if (AudioManager::Exists()) AudioManager::Instance().Shot("Remove");
    }
}

}  // namespace tikkel
