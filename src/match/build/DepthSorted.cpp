/*
 * Derives the sorting order from the object's height after movement: y = 2.5 with no lift gives
 * -20.
 */
#include "match/build/DepthSorted.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace tikkel {

void DepthSorted::LateUpdate() {
    if (Renderer* drawn = renderer.Get())
        drawn->sortingOrder = Order(transform().position().y) + lift * kLiftStep;
}

}  // namespace tikkel
