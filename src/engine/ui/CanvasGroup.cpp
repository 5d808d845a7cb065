/*
 * Decides whether input is allowed at an object by walking up to the root through enabled canvas
 * groups, nearest first.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace tikkel {
namespace {

template <class Fn>
void ForGroupsUp(const GameObject& object, Fn&& fn) {
    for (const GameObject* o = &object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // Returning leaves both loops, so ignoreParentGroups also cuts off groups listed later
            // on the same object.
            if (!fn(*g) || g->ignoreParentGroups) return;
        }
}

}  // namespace

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForGroupsUp(object, [&](const CanvasGroup& g) {
        interactable = g.interactable;
        return interactable;
    });
    return interactable;
}

}  // namespace tikkel
