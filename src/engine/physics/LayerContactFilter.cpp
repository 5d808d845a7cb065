/*
 * Decides whether two fixtures may touch by testing one bit of the layer mask.
 */
#include "engine/physics/LayerContactFilter.h"

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace tikkel {

bool LayerContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* colliderA = ColliderOf(a);
    const Collider2D* colliderB = ColliderOf(b);
    const int layerB = colliderB->gameObject().layer();
    // Reading one side's mask is enough, because IgnoreLayerCollision always writes both
    // directions.
    return (Physics2D::GetLayerCollisionMask(colliderA->gameObject().layer()) >> layerB & 1u) != 0;
}

}  // namespace tikkel
