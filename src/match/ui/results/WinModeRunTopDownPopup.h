#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/ui/BaseUIMenu.h"

namespace tikkel {

class Button;
class GameObject;
class Image;
class PopupAnimatorController;
class RankVictoryController;
class Text;

// The race night's end: the final ranking with what each place pays, the player's place paid (with the
// coins picked up on the way), doubled for a video, then home.
class WinModeRunTopDownPopup : public BaseUIMenu {
public:
    static constexpr const char* kIdentifier = "Popup/WinModeRunTopDownPopup";
    static constexpr const char* kLayout = "ui/popups/WinModeRunTopDownPopup.json";
    static constexpr float kNoThanksDelay = 3.0f;
    static constexpr int kRows = 4;  // the first three places, then the player's own row
    static constexpr const char* kWonTitle = "Race won!";
    static constexpr const char* kPlaceTitle = "Finished #{0}!";

    Ref<PopupAnimatorController> popupAnimatorController;
    std::array<Ref<RankVictoryController>, kRows> listRankVictory;
    Ref<GameObject> rank4;      // the player's row follows the third place directly
    Ref<GameObject> rank5To10;  // places lie between the third and the player's
    Ref<Button> x2RewardButton;
    Ref<Button> noThanksButton;
    Ref<Text> valueCoinCollectedValueText;
    Ref<Text> valueDiamondCollectedValueText;
    Ref<Image> iconReward;
    Ref<GameObject> blockClickObj;
    Ref<Text> titleText;  // the race won, or the place the player finished on
    int playerRank = 0;   // 0-based
    bool isReward = false;
    int32_t typeReward = 0;  // an ItemResourceType: diamonds, else coins
    int32_t valueReward = 1000;
    int32_t valueBonus = 0;
    int rankCount = 1;

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    void OnEnable() override;
    // The back key takes the plain reward once "No, thanks" is offered.
    void HandleSafeChoice() override;

    void InitRank();
    void RewardCoinButtonClick();
    void NoThanksButtonClick();
    void Close();

private:
    void CountWin();
    void Pay(int32_t multiplier, const char* placement);
    bool DiamondReward() const;
    Routine ShowNoThanksLater();
    void OnCloseEnded();

    RoutineHandle noThanksDelay_;
    bool paying_ = false;
};

}  // namespace tikkel
