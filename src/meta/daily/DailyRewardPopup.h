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
class Text;

// The seven-day login calendar: one gift a calendar day in a cycle of seven, skins on days 3, 5 and 7
// until they are owned, a video doubling every gift that is not a lone skin. Closes itself after a claim.
class DailyRewardPopup : public BaseUIMenu {
public:
    static constexpr const char* kIdentifier = "Popup/DailyRewardPopup";
    static constexpr const char* kLayout = "ui/popups/DailyRewardPopup.json";
    static constexpr int kDays = 7;
    static constexpr float kNoThanksDelay = 2.0f;  // game seconds before the plain claim shows beside x2

    std::array<Ref<Text>, kDays> dayTxts;
    std::array<Ref<Text>, kDays> valueReward;
    Ref<Text> valueDiamondDay7;
    Ref<Button> claim;
    Ref<Button> noThanks;
    Ref<Button> claimX2;
    std::array<Ref<GameObject>, kDays> canGets;
    std::array<Ref<GameObject>, kDays> claimeds;
    Ref<Image> skinDay3;
    Ref<Image> skinDay5;
    Ref<Image> skinDay7;
    Ref<GameObject> coinDay3;
    Ref<GameObject> coinDay5;
    Ref<GameObject> coinDay7;
    Ref<PopupAnimatorController> popupAnimator;

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    void OnEnable() override;
    // The back key takes the plain gift once it is offered: a due gift is never thrown away.
    void HandleSafeChoice() override;

    void Init();
    void CheckCollectDaily();
    // Grants the gift of the day `IndexOfDayDaily` points at, `x2` times (1 or 2), and closes.
    void ClaimReward(int32_t x2);
    void ClickClaimButton();
    void ClickClaimX2Button();
    void ClickNoThanksButton() { ClickClaimButton(); }

    // Today's day of the year, 1..366, as the home screen counts it.
    static int Today();

private:
    void ShowButtons();
    // Puts the skin's icon on its card; with `refresh`, the card shows the skin while it is locked and
    // the coins once it is owned.
    void ShowSkinDay(int32_t skinId, const Ref<Image>& skin, const Ref<GameObject>& coin, bool refresh);
    Routine ShowNoThanksLater();
    void StopNoThanks();

    RoutineHandle noThanksDelay_;
    bool claimed_ = false;
};

}  // namespace tikkel
