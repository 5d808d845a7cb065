#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class GameObject;
class Image;
class Text;

// One row of the race night's final ranking: the place, the racer's name and what that place pays.
class RankVictoryController : public Component {
public:
    Ref<Text> rankTxt;
    Ref<Text> nameTxt;
    Ref<Text> rewardCoinTxt;
    Ref<Text> rewardDiamondTxt;
    Ref<Image> rewardIcon;
    Ref<Image> rankImg;
    std::string playerRankSprite = "art/ui/rank_row_player.svg";
    std::string aiRankSprite = "art/ui/rank_row_ai.svg";
    Ref<GameObject> diamondReward;
    Ref<GameObject> coinReward;

    // Binds a row of a layout by its children's names.
    static RankVictoryController& Bind(GameObject& row);

    // `rewardType` is the kind of the place's reward (an ItemResourceType: diamonds, else coins); the
    // player's row also counts the coins picked up in the night (`bonusValue`).
    void Init(int rank, const std::string& name, int rewardType, int rewardValue, int bonusValue,
              bool isPlayer);
};

}  // namespace tikkel
