/*
 * Keeps a badge at the edge of the screen for a world object that is out of view. LateUpdate
 * projects the target to screen pixels, gives that point to Place, and applies the resulting
 * position and angle to the pointer, its arrow and its distance text. Show switches only the body,
 * so the component itself goes on running and can bring the body back. CreateOffscreenPointer
 * builds the objects and fills in the references and distances that LateUpdate reads.
 */
#include "engine/ui/OffscreenPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/system/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace tikkel {
namespace {

constexpr float kDegreesPerRadian = 57.29577951308232f;

}  // namespace

// Visibility is tested against the full rectangle, but the position is held to the inset one. On a
// 1000 by 600 screen with inset 100, a point at (1500, 300) is (1000, 0) from the centre, so reach
// is 400 / 1000 = 0.4 and the pointer lands at (900, 300) with angle 0.
EdgePlacement OffscreenPointer::Place(Rect screen, Vector2 point, float inset) {
    EdgePlacement placement;
    placement.offScreen =
        point.x < screen.x || point.x > screen.xMax() || point.y < screen.y || point.y > screen.yMax();
    const Vector2 centre = screen.center();
    const Vector2 toward = point - centre;
    placement.angle = std::atan2(toward.y, toward.x) * kDegreesPerRadian;
    // Out along the line to the point until it meets the inset rectangle's nearer side.
    const float halfWidth = std::max(0.0f, screen.width * 0.5f - inset);
    const float halfHeight = std::max(0.0f, screen.height * 0.5f - inset);
    // Starting at 1 leaves a point already inside the inset rectangle where it is. The thresholds
    // below avoid a division by zero when the point is straight above or beside the centre.
    float reach = 1.0f;
    if (std::fabs(toward.x) > 1e-6f) reach = std::min(reach, halfWidth / std::fabs(toward.x));
    if (std::fabs(toward.y) > 1e-6f) reach = std::min(reach, halfHeight / std::fabs(toward.y));
    placement.position = centre + toward * reach;
    return placement;
}

void OffscreenPointer::LateUpdate() {
    const Camera* camera = Camera::main();
    const RectTransform* rect = GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!target_ || !camera || !canvas) {
        Show(false);
        return;
    }
    // An overlay canvas's space is the screen in pixels from the bottom-left corner.
    const Vector2 screen = Canvas::ScreenSize();
    const CameraView view = camera->View(screen);
    const Vector2 world = target_->transform().position() + worldOffset;
    const Vector2 down = view.WorldToScreen(world);
    // The strip is cut from the rectangle, so a target behind it counts as off screen. The cap
    // keeps at least half the height for the pointer.
    const float reserve = std::min(topReserve * canvas->scaleFactor(), screen.y * 0.5f);
    // The projected y runs down from the top, while the canvas and the angle need y up, hence the
    // flip.
    const EdgePlacement placement = Place({0.0f, 0.0f, screen.x, screen.y - reserve},
                                          {down.x, screen.y - down.y}, edgeInset * canvas->scaleFactor());
    Show(placement.offScreen);
    if (!placement.offScreen) return;

    angle_ = placement.angle;
    transform().SetPosition(placement.position);
    if (arrow) {
        arrow->transform().SetLocalPosition(Vector2{arrowDistance, 0.0f}.Rotated(angle_));
        arrow->transform().SetLocalRotation(angle_);
    }
    if (distanceText) {
        const Vector2 from = distanceFrom_ ? distanceFrom_->transform().position() : view.center;
        distanceText->text =
            Format(distanceFormat, static_cast<int>(std::lround(Vector2::Distance(from, world))));
    }
}

void OffscreenPointer::Show(bool value) {
    showing_ = value;
    if (body && body->activeSelf() != value) body->SetActive(value);
}

OffscreenPointer& CreateOffscreenPointer(GameObject& parent, std::string name,
                                         const OffscreenPointerLook& look) {
    RectTransform& root = UiFactory::CreateRect(std::move(name), parent, {look.badgeSize, look.badgeSize});
    auto* pointer = root.gameObject().AddComponent<OffscreenPointer>();
    RectTransform& body = UiFactory::CreateRect("Body", root.gameObject(), {look.badgeSize, look.badgeSize});
    body.Stretch();
    pointer->body = &body.gameObject();

    const Vector2 badgeSize{look.badgeSize, look.badgeSize};
    Image& badge = UiFactory::CreatePanel("Badge", body.gameObject(), badgeSize,
                                          Color::FromHex(0x2c2454, 0.92f), look.badgeSize * 0.5f);
    badge.raycastTarget = false;
    if (!look.iconSprite.empty()) {
        Image& icon = UiFactory::CreatePanel("Icon", body.gameObject(), badgeSize * 0.62f, Color::White());
        icon.sprite = look.iconSprite;
        icon.preserveAspect = true;
        icon.raycastTarget = false;
    }
    Image& arrow =
        UiFactory::CreatePanel("Arrow", body.gameObject(), {look.arrowSize, look.arrowSize}, Color::White());
    arrow.sprite = look.arrowSprite;
    arrow.raycastTarget = false;
    pointer->arrow = &arrow.gameObject();

    Text& distance = UiFactory::CreateText("Distance", body.gameObject(),
                                           {look.badgeSize * 2.0f, look.fontSize * 1.3f}, "", look.fontSize);
    // Half the badge plus half the text height puts the text's top edge on the badge's bottom
    // edge.
    distance.rectTransform().SetAnchoredPosition({0.0f, -(look.badgeSize + look.fontSize * 1.3f) * 0.5f});
    distance.SetColor(Color::FromHex(0xfff4e0));
    distance.effect = TextEffect::Outline;
    pointer->distanceText = &distance;

    // The arrow sits on the badge's rim; the inset keeps it and the distance inside the screen.
    pointer->arrowDistance = look.badgeSize * 0.5f + look.arrowSize * 0.3f;
    // With the default look the arrow distance is 42 + 13.2 = 55.2 and the inset 55.2 + 22 + 16 =
    // 93.2.
    pointer->edgeInset = pointer->arrowDistance + look.arrowSize * 0.5f + 16.0f;
    body.gameObject().SetActive(false);
    return *pointer;
}

}  // namespace tikkel
