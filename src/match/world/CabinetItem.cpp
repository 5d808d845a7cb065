/*
 * Frees or occupies a hiding cabinet and works out where the one leaving it should stand. Whether
 * the solid shape is enabled also tells which sprite and sound were applied last.
 */
#include "match/world/CabinetItem.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/audio/AudioManager.h"

namespace tikkel {

void CabinetItem::Init(bool state) {
    // Set before the early return, so occupancy is right even for a cabinet that has no solid
    // shape.
    stateCabinet = !state;
    if (!mybox || mybox->enabled() == state) return;
    mybox->SetEnabled(state);
    if (sprDisplay) sprDisplay->sprite = state ? openCabinet : closeCabinet;
    if (AudioManager::Exists()) AudioManager::Instance().Shot(state ? "OpenCabinet" : "CloseCabinet");
}

Vector2 CabinetItem::ExitPoint(float bodyRadius) const {
    const auto* box = dynamic_cast<const BoxCollider2D*>(mybox.Get());
    const Vector2 half = (box ? box->size() : Vector2{1.0f, 1.0f}) * 0.5f;
    const Vector2 centre = transform().position();
    // With the fallback size of 1 by 1 and a body radius of 0.3 the gap is 0.4, so the front point
    // lies 0.9 below the centre.
    const float gap = bodyRadius + 0.1f;
    // In front first, as a locker is entered and left.
    const Vector2 sides[] = {
        {0.0f, -(half.y + gap)}, {0.0f, half.y + gap}, {-(half.x + gap), 0.0f}, {half.x + gap, 0.0f}};
    for (const Vector2 side : sides)
        if (!Physics2D::OverlapCircle(centre + side, bodyRadius, Physics2D::kAllLayers,
                                      QueryTriggers::Ignore))
            return centre + side;
    // With all four sides taken, the front is used anyway.
    return centre + sides[0];
}

}  // namespace tikkel
