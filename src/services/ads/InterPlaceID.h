#pragma once

#include <string_view>

namespace tikkel {

// Where an interstitial request comes from; ad reports name the placement.
enum class InterPlaceID {
    None = 0,
    SPL = 1,
    GameOver = 2,
    Win = 3,
    BackHome = 4,
    Lose = 5,
    Replay = 6,
    CloseSkillPopup = 7,
    CloseSkinPopup = 8,
    CloseHammerPopup = 9,
    CloseCardTreasurePopup = 10,
};

// The enumeration name ("Win"), or "?" outside the list.
std::string_view ToString(InterPlaceID id);

}  // namespace tikkel
