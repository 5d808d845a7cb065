#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace tikkel {

class Text;

// Where a pointer to a screen point goes: hidden while the point is on the screen, otherwise on the
// screen's rectangle shrunk by the inset, on the line from the centre to the point, facing it.
struct EdgePlacement {
    bool offScreen = false;
    Vector2 position;
    float angle = 0.0f;  // degrees counter-clockwise from the screen's right, y up
};

// Leads the eye to a world object out of view: on a screen overlay canvas, it keeps its object at the
// edge of the screen towards the target, turns its arrow to face it and shows the distance, and hides
// its body while the target is on the screen.
class OffscreenPointer : public Component {
public:
    // The point shown is the target's position moved by worldOffset.
    Vector2 worldOffset;
    // From the screen edge to the pointer's centre, in canvas units.
    float edgeInset = 90.0f;
    // Canvas units kept clear along the top of the screen (a HUD strip): the pointer stays below them.
    float topReserve = 0.0f;
    // From the pointer's centre to the arrow's, in canvas units, towards the target.
    float arrowDistance = 52.0f;
    // "{0}" is the distance in whole units.
    std::string distanceFormat = "{0}m";

    // Shown only while the target is off screen (the pointer's own object keeps running).
    Ref<GameObject> body;
    // Turned to face the target; drawn pointing right.
    Ref<GameObject> arrow;
    Ref<Text> distanceText;

    GameObject* target() const { return target_.Get(); }
    void SetTarget(GameObject* value) { target_ = value; }
    // The distance is measured from this object (the player); without one, from the view's centre.
    void SetDistanceFrom(GameObject* value) { distanceFrom_ = value; }

    bool showing() const { return showing_; }
    float angle() const { return angle_; }

    static EdgePlacement Place(Rect screen, Vector2 point, float inset);

    void LateUpdate() override;

private:
    void Show(bool value);

    Ref<GameObject> target_;
    Ref<GameObject> distanceFrom_;
    bool showing_ = false;
    float angle_ = 0.0f;
};

// A ready-made pointer: a round badge with an icon in it (none when iconSprite is empty), an arrow on
// its rim and the distance under it, as "Body", "Body/Badge", "Body/Icon", "Body/Arrow", "Body/Distance".
struct OffscreenPointerLook {
    std::string arrowSprite;
    std::string iconSprite;
    float badgeSize = 84.0f;
    float arrowSize = 44.0f;
    float fontSize = 30.0f;
};
OffscreenPointer& CreateOffscreenPointer(GameObject& parent, std::string name,
                                         const OffscreenPointerLook& look);

}  // namespace tikkel
