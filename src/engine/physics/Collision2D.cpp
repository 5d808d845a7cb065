/*
 * Shortcuts to the other object, valid only while collider is set, since both dereference it
 * unchecked.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace tikkel {

GameObject& Collision2D::gameObject() const {
    return collider->gameObject();
}
Transform& Collision2D::transform() const {
    return collider->transform();
}

}  // namespace tikkel
