#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "minitasks/DragHandle.h"
#include "minitasks/MiniTaskPopup.h"

namespace tikkel {

class Button;
class GameObject;
class RectTransform;

// The lever the belt and the garbage chute share: pulled down to or past its mark (switchFake2) it
// springs back and throws the switch; released above the mark it springs back and stays armed.
class SwitchLeverController : public DragHandle {
public:
    Ref<RectTransform> switchFake2;
    Vector2 restPosition;

    void Awake() override;
    // Not held, armed, at rest.
    void PutBack();
    // Springs back; true when it was let go at or below the mark.
    bool ReleaseReachedMark();
};

// A task solved by throwing a lever: the switch flips, its knob slides to `pos`, the machine (`content`)
// shakes for two seconds and the task is done. The lever is locked while the popup opens, armed after,
// and locked for good once thrown; `switchBtn` throws it too. The handle is the lever's touch area; the
// arm (`switch1`, pivoted at its hub) follows it while it is dragged and the grip rides the arm's tip,
// so the three move as one, through the throw as well.
class LeverTaskPopup : public MiniTaskPopup {
public:
    Ref<RectTransform> content;
    Ref<Button> switchBtn;
    Ref<RectTransform> switch1;
    Ref<RectTransform> switch2;
    Ref<RectTransform> pos;
    Ref<SwitchLeverController> lever;
    Ref<RectTransform> grip;  // the knob at the arm's tip
    bool switched = false;

    // Binds the shared parts of a lever task's layout; the lever handle is the object `leverName`.
    static void BindLever(GameObject& root, LeverTaskPopup& popup, const char* leverName);

    void Awake() override;
    void LateUpdate() override;

    // Where the arm's tip is now, in the popup's space.
    Vector2 ArmTip() const;

protected:
    void ResetTask() override;
    void OnOpenEnded() override;
    void PutBack() override;
    // The knob has reached `pos`: the machine is about to shake.
    virtual void OnSwitchThrown() {}

private:
    void ThrowSwitch();
    // The arm points at the handle while it is dragged (upside down once it passes the hub).
    void ArmFollowsHandle();
    void SetArmScale(float y);

    Vector2 knobRest_;
    Vector2 contentRest_;
};

}  // namespace tikkel
