/*
 * Finds the rectangle on the graphic's own object; having one is a precondition, checked by
 * assert.
 */
#include "engine/ui/Graphic.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace tikkel {

RectTransform& Graphic::rectTransform() const {
    RectTransform* rt = GetComponent<RectTransform>();
    assert(rt && "a graphic needs a RectTransform on its object");
    return *rt;
}

}  // namespace tikkel
