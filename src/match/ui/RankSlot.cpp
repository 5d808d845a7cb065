/*
 * Builds one ranking row and keeps its texts, background and medal in step with a racer's place.
 * Create binds the parts by name, InitData stores who the row stands for and UpdateRank redraws
 * whatever depends on the place. A part that was not found stays null, and the code that draws it
 * skips it.
 */
#include "match/ui/RankSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiLayoutLoader.h"

namespace tikkel {

RankSlot& RankSlot::Create(GameObject& parent) {
    GameObject* root = UiLayoutLoader::Load(kLayout, parent);
    // Without a layout the row is a bare rect with no children, so the bindings below find nothing
    // and the row just keeps its data.
    if (!root) root = &UiFactory::CreateRect("RankSlot", parent).gameObject();
    RankSlot* row = root->AddComponent<RankSlot>();
    const auto bind = [root](const char* name) { return UiFactory::FindChild(*root, name); };
    if (GameObject* rank = bind("txtRank")) row->txtRank = rank->GetComponent<Text>();
    if (GameObject* name = bind("txtName")) row->txtName = name->GetComponent<Text>();
    if (Text* name = row->txtName.Get()) name->translated = false;  // racers' names, drawn as written
    if (GameObject* image = bind("slotImg")) row->slotImg = image->GetComponent<Image>();
    row->rankPanel = bind("medal");
    return *row;
}

// Being the player outranks the place: (true, 1) gives kPlayerColor, (false, 1) kGold and (false,
// 5) white.
Color RankSlot::RankColor(bool player, int rank) {
    if (player) return kPlayerColor;
    switch (rank) {
        case 1:
            return kGold;
        case 2:
            return kViolet;
        case 3:
            return kBlue;
        default:
            return Color::White();
    }
}

void RankSlot::InitData(int idPlayer, int rankValue, const std::string& nameValue) {
    // The id has to be stored first, because IsPlayer() reads it for the sprite below and again
    // inside UpdateRank.
    id_player = idPlayer;
    currentName = nameValue;
    if (Text* name = txtName.Get()) name->text = nameValue;
    if (Image* image = slotImg.Get()) image->sprite = IsPlayer() ? playerSlot : aiSlot;
    UpdateRank(rankValue);
}

void RankSlot::UpdateRank(int rankValue) {
    currentRank = rankValue;
    textColor32 = RankColor(IsPlayer(), rankValue);
    if (Text* rank = txtRank.Get()) {
        rank->text = std::string("#").append(std::to_string(rankValue));
        rank->SetColor(textColor32);
    }
    if (Text* name = txtName.Get()) name->SetColor(textColor32);
    if (GameObject* medal = rankPanel.Get()) {
        medal->SetActive(rankValue >= 1 && rankValue <= 3);
        // The medal takes the place's colour, whoever holds it.
        if (Image* image = medal->GetComponent<Image>()) image->SetColor(RankColor(false, rankValue));
    }
}

}  // namespace tikkel
