#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/ui/BaseUIMenu.h"

namespace tikkel {

class Button;
class GameObject;
class Image;
class PopupAnimatorController;
class SkeletonAnimation;
class Text;

// The night is lost: the player's Tikkel sulks (after a fright from the monster that caught it), or the
// player's monster hangs its head; the loss is counted and "Continue" goes home.
class LosePopup : public BaseUIMenu {
public:
    static constexpr const char* kIdentifier = "Popup/LosePopup";
    static constexpr const char* kLayout = "ui/popups/LosePopup.json";
    static constexpr float kFrightDelay = 0.3f;  // game seconds before the monster jumps out
    static constexpr int kMaxCountLoseMode = 3;

    Ref<Button> continueButton;
    Ref<PopupAnimatorController> popupAnimatorController;
    Ref<Text> loseTitle;
    std::string loseTikkel = "Night lost";
    std::string loseBoss = "They all got away";
    Ref<Image> bgImage;
    Ref<GameObject> contentObj;
    Ref<GameObject> currencyObj;
    Ref<SkeletonAnimation> characterSkeleton;
    Ref<SkeletonAnimation> bossSkeleton;
    Ref<SkeletonAnimation> fearBossSkeleton;
    std::string characterSkeletonData = "rigs/tikkel.json";
    std::string bossPlushorSkeletonData = "rigs/plushor.json";
    std::string bossSpindlaSkeletonData = "rigs/spindla.json";
    std::string bossCrattoSkeletonData = "rigs/cratto.json";
    // The monsters' rigs give their fright with their own clip (kFrightAnimation) rather than a rig of its
    // own.
    std::string bossPlushorFearSkeletonData = "rigs/plushor.json";
    std::string bossSpindlaFearSkeletonData = "rigs/spindla.json";
    std::string bossCrattoFearSkeletonData = "rigs/cratto.json";

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    void OnEnable() override;
    // The back key goes on as "Continue" does: the night is over either way.
    void HandleSafeChoice() override { ContinueClick(); }

    void ContinueClick();

private:
    static constexpr const char* kFrightAnimation = "angry";
    void ShowPlayerCharacter();
    void ShowPlayerMonster();
    void CountLoss();
    Routine Fright(std::string rig);
    void EndFright();
    void OnCloseEnded();

    bool continuing_ = false;
};

}  // namespace tikkel
