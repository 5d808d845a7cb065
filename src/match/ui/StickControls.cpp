/*
 * Assembles the on-screen stick from code: a canvas, a drag area, a ring with its knob, and the
 * two components that drive them. The returned SingleJoystick sits on the ring's object.
 */
#include "match/ui/StickControls.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "match/ui/JoystickDragArea.h"
#include "match/ui/SingleJoystick.h"

namespace tikkel {

SingleJoystick* BuildStickControls(std::string canvasName, int sortingOrder) {
    Canvas& canvas = UiFactory::CreateCanvas(std::move(canvasName), sortingOrder);
    RectTransform& area = UiFactory::CreateRect("JoystickArea", canvas.gameObject(), {760.0f, 600.0f});
    // Pinned to the canvas's bottom-left corner, so the ring's position inside the area equals its
    // canvas position, which SingleJoystick clamps against the screen size.
    area.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    area.SetPivot({0.0f, 0.0f});
    area.SetAnchoredPosition({0.0f, 0.0f});
    Image& ring = UiFactory::CreatePanel("joystick", area.gameObject(), {280.0f, 280.0f}, Color::White());
    ring.sprite = "art/ui/hud/stick_ring.svg";
    RectTransform* ringRect = ring.GetComponent<RectTransform>();
    ringRect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    ringRect->SetAnchoredPosition({260.0f, 240.0f});
    // Made before the SingleJoystick is added, whose Start takes the ring's first child as the
    // knob.
    UiFactory::CreatePanel("knob", ring.gameObject(), {120.0f, 120.0f}, Color::White()).sprite =
        "art/ui/hud/stick_knob.svg";
    auto* stick = ring.gameObject().AddComponent<SingleJoystick>();
    area.gameObject().AddComponent<JoystickDragArea>()->joystick = stick;
    return stick;
}

}  // namespace tikkel
