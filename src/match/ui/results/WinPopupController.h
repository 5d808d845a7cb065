#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/ui/BaseUIMenu.h"

namespace tikkel {

class Button;
class GameObject;
class Image;
class PopupAnimatorController;
class RectTransform;
class Text;

// The night is won: the coins and diamonds it pays, a sliding multiplier the player can stop for a video,
// the skin progress that offers a new skin every third win, and the way home.
class WinPopupController : public BaseUIMenu {
public:
    static constexpr const char* kIdentifier = "Popup/WinPopup";
    static constexpr const char* kLayout = "ui/popups/WinPopup.json";
    static constexpr const char* kNewSkinPopup = "Popup/NewSkinPopup";
    static constexpr float kNoThanksDelay = 3.0f;  // game seconds before "No, thanks" shows
    static constexpr float kArrowSpeed = 500.0f;   // canvas units per second
    static constexpr std::array<int32_t, 5> kSlotMultipliers = {2, 3, 5, 3, 2};

    Ref<PopupAnimatorController> popupAnimatorController;
    Ref<Button> rewardCoinButton;
    Ref<Button> noThanksButton;
    Ref<Text> titleText;
    std::string winCharacter = "Night won!";
    std::string winBoss = "Caught them all!";
    Ref<Text> valueRewardCoinText;
    Ref<Text> valueCoinCollectedValueText;
    Ref<Text> valueDiamondCollectedValueText;
    Ref<Text> playerNameText;
    Ref<GameObject> blockClickObj;
    Ref<RectTransform> arrowRect;
    std::array<float, 6> listLimitPosXSlotSlider = {-400.0f, -240.0f, -80.0f, 80.0f, 240.0f, 400.0f};
    std::array<Ref<Text>, 5> listTextSlotSlider;
    bool arrowMoveLeft = false;
    int32_t valueCoin = 0;
    int32_t valueXCoin = 2;
    int32_t valueDiamond = 0;
    int indexSlotSlider = -1;
    Ref<Image> skinCompleteProgress;
    Ref<Image> skinCompleteFillProgress;
    Ref<Text> progressValueText;
    bool isReward = false;

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // The back key takes the plain reward, once "No, thanks" is offered: a won night is never left unpaid.
    void HandleSafeChoice() override;

    void RewardCoinButtonClick();
    void NoThanksButtonClick();

private:
    void StartArrow();
    void StopArrow();
    void CheckSlot();
    void ShowSkinProgress();
    Routine ShowNoThanksLater();
    Routine CountProgressUp(int32_t from, int32_t to);
    Routine OfferNewSkin();
    void Pay(int32_t coins, int32_t diamonds, const char* placement, bool interstitial);
    void Close(bool interstitial);
    void OnCloseEnded();

    Tween arrow_;
    RoutineHandle noThanksDelay_;
    bool closing_ = false;
};

}  // namespace tikkel
