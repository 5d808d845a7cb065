/*
 * Shows one place of the final ranking. Bind attaches the controller to a layout row and looks up
 * its widgets by name, and Init then writes the place, the name and the pay, skipping any widget
 * the row lacks.
 */
#include "match/ui/results/RankVictoryController.h"

#include "data/AbbrevationUtility.h"
#include "data/types/ItemResourceType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinding.h"

namespace tikkel {

RankVictoryController& RankVictoryController::Bind(GameObject& row) {
    RankVictoryController* c = row.AddComponent<RankVictoryController>();
    c->rankTxt = BoundWidget<Text>(row, "rankTxt");
    c->nameTxt = BoundWidget<Text>(row, "nameTxt");
    c->rewardCoinTxt = BoundWidget<Text>(row, "rewardCoinTxt");
    c->rewardDiamondTxt = BoundWidget<Text>(row, "rewardDiamondTxt");
    c->rewardIcon = BoundWidget<Image>(row, "rewardIcon");
    c->rankImg = BoundWidget<Image>(row, "rankImg");
    c->diamondReward = BoundObject(row, "diamondReward");
    c->coinReward = BoundObject(row, "coinReward");
    return *c;
}

void RankVictoryController::Init(int rank, const std::string& name, int rewardType, int rewardValue,
                                 int bonusValue, bool isPlayer) {
    const bool diamonds = rewardType == static_cast<int>(ItemResourceType::Diamond);
    if (Text* t = rankTxt.Get()) t->text = std::string("#").append(std::to_string(rank));
    if (Text* t = nameTxt.Get()) {
        t->translated = false;  // racers' names, the player's own among them
        t->text = name;
    }
    // For the player, 100 coins with a bonus of 30 read 130, while a place paying 5 diamonds
    // leaves just the 30 here. Other racers get no bonus.
    if (Text* t = rewardCoinTxt.Get())
        t->text =
            AbbrevationUtility::AbbreviateNumber((isPlayer ? bonusValue : 0) + (diamonds ? 0 : rewardValue));
    if (Text* t = rewardDiamondTxt.Get()) t->text = AbbrevationUtility::AbbreviateNumber(rewardValue);
    if (GameObject* o = diamondReward.Get()) o->SetActive(diamonds);
    // A diamond place shows its coins too, but only on the player's row and only when some were
    // picked up; a coin place shows them even at zero.
    if (GameObject* o = coinReward.Get()) o->SetActive(!diamonds || (isPlayer && bonusValue != 0));
    if (Image* image = rankImg.Get()) image->sprite = isPlayer ? playerRankSprite : aiRankSprite;
}

}  // namespace tikkel
