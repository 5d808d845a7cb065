/*
 * Keeps the standings as a list of rows whose order is the ranking, and renumbers them as racers
 * reach checkpoints. Load rebuilds the rows and clears the counts, and Upgrade then turns a
 * checkpoint's running count into the racer's new place. The pinned player row is a separate
 * RankSlot that gets the same number as the player's row in the list.
 */
#include "match/ui/RankingList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "match/ui/RankSlot.h"

namespace tikkel {

void RankingList::Load(const std::vector<Racer>& racers, GameObject& fallbackParent) {
    for (Ref<RankSlot>& row : listRanking)
        if (row) Destroy(&row->gameObject());
    listRanking.clear();
    dataRank.fill(0);
    GameObject& parent = contentRanking ? *contentRanking : fallbackParent;
    int rank = 0;
    // Walked backwards: with three racers the last one gets place 1 and the player, at the front,
    // place 3. After the loop rank equals the number of racers, which is also the pinned row's
    // place.
    for (auto racer = racers.rbegin(); racer != racers.rend(); ++racer) {
        RankSlot& row = RankSlot::Create(parent);
        row.InitData(racer->id, ++rank, racer->name);
        listRanking.emplace_back(&row);
    }
    if (RankSlot* pinned = rankPlayer.Get(); pinned && !racers.empty()) {
        pinned->InitData(racers.front().id, rank, racers.front().name);
        ShowPinned(true);
    }
    if (GameObject* panel = rankPanel.Get()) panel->SetActive(true);
}

void RankingList::Upgrade(int idValue, int indexRank) {
    if (indexRank < 1 || indexRank > kCheckpoints) {
        Log::Error("ranking: checkpoint " + std::to_string(indexRank) + " is not one of 1.." +
                   std::to_string(kCheckpoints));
        return;
    }
    const auto found =
        std::find_if(listRanking.begin(), listRanking.end(),
                     [idValue](const Ref<RankSlot>& row) { return row && row->id_player == idValue; });
    if (found == listRanking.end()) return;
    // Copied out of the list, since erase below invalidates found.
    const Ref<RankSlot> row = *found;
    const int count = ++dataRank[indexRank - 1];
    row->UpdateRank(count);
    listRanking.erase(found);
    // The third racer through a checkpoint gets count 3 and goes in at index 2. The cap covers a
    // count beyond the list: count 6 with four rows left after the erase appends at index 4.
    const auto position = std::min(static_cast<size_t>(count - 1), listRanking.size());
    listRanking.insert(listRanking.begin() + static_cast<std::ptrdiff_t>(position), row);
    if (row->IsPlayer()) {
        if (RankSlot* pinned = rankPlayer.Get()) pinned->UpdateRank(count);
        if (count <= kTopShown) ShowPinned(false);
    }
    // Index count is the row right behind the one just inserted at count - 1.
    for (size_t i = static_cast<size_t>(count); i < listRanking.size(); ++i) {
        RankSlot* behind = listRanking[i].Get();
        if (!behind) continue;
        behind->UpdateRank(static_cast<int>(i) + 1);
        if (!behind->IsPlayer()) continue;
        if (RankSlot* pinned = rankPlayer.Get()) pinned->UpdateRank(static_cast<int>(i) + 1);
        if (count >= kTopShown) ShowPinned(true);  // three are through ahead of the player
    }
    SortSiblings();
}

void RankingList::ShowPinned(bool show) {
    if (RankSlot* pinned = rankPlayer.Get()) pinned->gameObject().SetActive(show);
}

// List order is copied to the sibling order, so the rows under the parent follow the ranking.
void RankingList::SortSiblings() {
    for (size_t i = 0; i < listRanking.size(); ++i)
        if (RankSlot* row = listRanking[i].Get()) row->transform().SetSiblingIndex(static_cast<int>(i));
}

}  // namespace tikkel
