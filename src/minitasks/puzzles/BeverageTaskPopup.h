#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "minitasks/DragHandle.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class GameObject;
class RectTransform;
class Text;

// The card of the drinks machine: it slides down the reader and stops at its foot.
class BeverageCardItem : public DragHandle {};

// "MiniTask/BeverageTaskPopup": the card is swiped down the reader as many times as the machine asks
// (one to three); a swipe let go above the reader's foot does not count and warns. The last swipe
// drops a drink.
class BeverageTaskPopup : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/BeverageTaskPopup.json";
    static constexpr float kCardReturnSeconds = 0.5f;
    // Canvas units a second, the speed a drink falls at.
    static constexpr float kFallSpeed = 700.0f;

    Ref<BeverageCardItem> card;
    Ref<RectTransform> cardStartPos;
    Ref<RectTransform> cardEndPos;
    Ref<Text> notiTxt;
    Ref<GameObject> warning;
    Ref<GameObject> bottlePar;
    Ref<RectTransform> fakeBottlePos;
    Ref<RectTransform> bottleFallPos;
    Ref<RectTransform> completeTxt;
    int checkCount = 0;
    Ref<GameObject> bottleRand;

    static void BuildTemplate(GameObject& root);
    static BeverageTaskPopup* Instance() { return instance_; }

    void Awake() override;
    void OnDestroy() override;
    // The stick carries the card, so it does not move a selection.
    bool UsesNavigation() const override { return false; }

protected:
    void ResetTask() override;
    void PutBack() override;

private:
    void CardReleased();
    void ResetCard(bool withWarning);
    void ShowNotice();
    void Succeed();

    std::vector<Ref<GameObject>> bottles_;
    Vector2 bottleRest_;
    Vector2 completeTxtRest_;

    static inline BeverageTaskPopup* instance_ = nullptr;
};

}  // namespace tikkel
