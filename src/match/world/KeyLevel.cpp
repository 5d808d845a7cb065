/*
 * Re-arms a key item from the pool: it stores the key's number, makes it free to take again and
 * picks its picture from the set the HUD holds.
 */
#include "match/world/KeyLevel.h"

#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/catalogues/ItemsIngameData.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "match/ui/GamePlayMenu.h"

namespace tikkel {

void KeyLevel::Init(int id, int /*totalBox*/) {
    idIcon = id;
    // Pooled keys come back from the last night held or delivered.
    gameObject().SetTag(kFreeTag);
    const GameData* data = GameData::I();
    const ItemsIngameData* items = data ? data->itemsIngameData : nullptr;
    const int set = GamePlayMenu::Exists() ? GamePlayMenu::Instance().currentCollect : 0;
    // Tag and number are already set by now, so a missing catalogue or an out-of-range set only
    // leaves the renderer's earlier picture.
    if (!iconDisplayer || !items || set < 0 || set >= static_cast<int>(items->listItemIngame.size())) return;
    const std::vector<std::string>& pictures = items->listItemIngame[static_cast<size_t>(set)].items;
    if (idIcon >= 0 && idIcon < static_cast<int>(pictures.size()))
        iconDisplayer->sprite = pictures[static_cast<size_t>(idIcon)];
}

}  // namespace tikkel
