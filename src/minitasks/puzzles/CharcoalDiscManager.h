#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "minitasks/HoldButton.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class GameObject;
class RectTransform;

// "MiniTask/CharcoalDisc": the grinder's lever is held down while the charcoal disc turns; after
// maxTimeRepare counted seconds the next second finishes the job. Letting go early lifts the lever,
// stops the disc where it is and starts the count again.
class CharcoalDiscManager : public MiniTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/CharcoalDisc.json";
    static constexpr Vector2 kLeverDown{150.0f, 80.0f};
    static constexpr Vector2 kLeverUp{271.0f, 12.0f};
    static constexpr float kLeverDownAngle = -25.0f;
    static constexpr float kDiscTurn = 240.0f;

    int maxTimeRepare = 3;
    int secondMouseDown = 0;
    bool check = true;
    Ref<RectTransform> pointerRotate;
    Ref<RectTransform> leverRotate;
    Ref<HoldButton> lever;
    Ref<GameObject> hand;

    static void BuildTemplate(GameObject& root);

    void Awake() override;
    void OnDisable() override;
    GameObject* NavigationStart() const override;

protected:
    void ResetTask() override;

private:
    void Press();
    void Release();
    Routine Tick();
    void LiftLever();

    RoutineHandle tick_;
};

}  // namespace tikkel
