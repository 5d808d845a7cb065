#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace tikkel {

class GameObject;
class RankSlot;

// The race night's standings: a row per racer in the order they stand, the count of racers through
// each checkpoint, and the player's own row pinned under the list while they are out of the first three.
class RankingList {
public:
    static constexpr int kCheckpoints = 4;  // the last one is the finish
    static constexpr int kTopShown = 3;     // places the panel always shows

    struct Racer {
        int id = 0;
        std::string name;
    };

    Ref<GameObject> rankPanel;
    Ref<GameObject> contentRanking;  // where the rows live, in list order
    Ref<RankSlot> rankPlayer;        // the pinned player row
    std::vector<Ref<RankSlot>> listRanking;
    std::array<int, kCheckpoints> dataRank{};  // racers through checkpoint 1..4

    // Rows for `racers` (in spawn order, the player first) numbered from the last spawned, so the
    // player starts last; made under contentRanking, or `fallbackParent` without one.
    void Load(const std::vector<Racer>& racers, GameObject& fallbackParent);
    // Racer `idValue` has just reached checkpoint `indexRank` (1..4): it takes the place that
    // checkpoint's count gives, and every row after it moves one place down.
    void Upgrade(int idValue, int indexRank);

private:
    void ShowPinned(bool show);
    void SortSiblings();
};

}  // namespace tikkel
