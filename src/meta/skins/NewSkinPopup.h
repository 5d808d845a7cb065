#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/ui/BaseUIMenu.h"

namespace tikkel {

class Button;
class GameObject;
class PopupAnimatorController;
class SkinPreview;
class Text;

// After every third won night: one still-locked skin for a video, or a diamond gift once every skin is
// owned. "No, thanks" shows after a few seconds.
class NewSkinPopup : public BaseUIMenu {
public:
    static constexpr const char* kIdentifier = "Popup/NewSkinPopup";
    static constexpr const char* kLayout = "ui/popups/NewSkinPopup.json";
    static constexpr float kCloseDelay = 3.0f;  // game seconds before the close button shows
    // The skin on offer is kept in the preferences, so the same one comes back, launch after launch,
    // until it is owned.
    static constexpr const char* kOfferKey = "NewSkinOffer";

    Ref<SkinPreview> characterSkeleton;
    Ref<PopupAnimatorController> popupAnimatorController;
    Ref<Button> getAdsButton;
    Ref<Button> closeButton;
    Ref<Text> valueItemText;
    Ref<GameObject> skinRewardObj;
    Ref<GameObject> itemRewardObj;
    Ref<GameObject> blockClickObj;
    int32_t idSkin = -1;  // -1: no skin left to offer, the diamonds instead
    int32_t valueItem = 0;

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    void OnEnable() override;
    // The back key declines, once the close button is offered.
    void HandleSafeChoice() override;

    void GetAdsButtonClick();
    void CloseButtonClick();

private:
    void ChooseOffer();
    void OnWatched(bool watched);
    Routine ShowCloseLater();

    RoutineHandle closeDelay_;
    bool closing_ = false;
};

}  // namespace tikkel
