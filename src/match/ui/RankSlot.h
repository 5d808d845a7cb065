#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace tikkel {

class GameObject;
class Image;
class Text;

// One row of the race night's ranking: "#" and the place, the racer's name, the player's row in its own
// look, and a medal for the first three.
class RankSlot : public Component {
public:
    static constexpr const char* kLayout = "ui/rows/RankSlot.json";
    static constexpr Color kPlayerColor = Color::FromHex(0x7ee081);
    static constexpr Color kGold = Color::FromHex(0xffce26);    // 255, 206, 38
    static constexpr Color kViolet = Color::FromHex(0xcb55ff);  // 203, 85, 255
    static constexpr Color kBlue = Color::FromHex(0x33bafa);    // 51, 186, 250

    int id_player = -1;  // 0 is the player
    int currentRank = -1;
    std::string currentName;
    Ref<Text> txtRank;
    Ref<Text> txtName;
    Ref<Image> slotImg;
    std::string aiSlot = "art/ui/rank_row_ai.svg";
    std::string playerSlot = "art/ui/rank_row_player.svg";
    Color textColor32 = Color::White();
    Ref<GameObject> rankPanel;  // the medal; a row may have none

    // A row built from its layout under `parent`, bound by name ("txtRank", "txtName", "slotImg",
    // "medal").
    static RankSlot& Create(GameObject& parent);
    // The colour of a place: the player's own, else gold, violet and blue for the first three.
    static Color RankColor(bool player, int rank);

    void InitData(int idPlayer, int rankValue, const std::string& nameValue);
    void UpdateRank(int rankValue);
    bool IsPlayer() const { return id_player == 0; }
};

}  // namespace tikkel
