/*
 * Hit-tests the UI by walking canvases from the top down and each tree in draw order, keeping the
 * latest match. Raycast stops at the first canvas with a hit, while ForEachInDrawOrder goes bottom
 * up and lets its visitor end the whole walk.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace tikkel::UiRaycaster {
namespace {

// `world` is the pointer in the canvas's world space, found once for the whole tree.
void Visit(GameObject& node, Vector2 world, bool blocks, GameObject*& best) {
    if (!node.activeInHierarchy()) return;
    node.ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) {
        // A group that ignores its parents can turn blocking back on, so the walk must continue
        // below nodes that let the pointer through.
        if (g.enabled()) blocks = g.ignoreParentGroups ? g.blocksRaycasts : blocks && g.blocksRaycasts;
    });
    const RectTransform* rt = node.GetComponent<RectTransform>();
    // Testing in local space keeps the check right for turned or scaled rectangles.
    const bool inside = rt && rt->rect().Contains(node.transform().InverseTransformPoint(world));
    if (blocks && inside)
        node.ForEachComponent<Graphic>([&](const Graphic& g) {
            // Later nodes overwrite earlier ones, so the element drawn last wins.
            if (g.enabled() && g.raycastTarget) best = &node;
        });
    if (const Mask* mask = node.GetComponent<Mask>(); mask && mask->enabled() && !inside) return;
    for (GameObject* child : node.transform().children()) Visit(*child, world, blocks, best);
}

bool Walk(GameObject& node, Canvas& canvas, const std::function<bool(GameObject&, Canvas&)>& visit) {
    // True means carry on: an inactive branch is skipped without ending the walk.
    if (!node.activeInHierarchy()) return true;
    if (!visit(node, canvas)) return false;
    for (GameObject* child : node.transform().children())
        if (!Walk(*child, canvas, visit)) return false;
    return true;
}

}  // namespace

Stamp CurrentStamp() {
    // The values fill Stamp by position, so their order must match its fields.
    return {SceneChanges::parents, SceneChanges::liveness, SceneChanges::moves,
            RectTransform::shapeGeneration(), Canvas::WorldView()};
}

GameObject* Raycast(Vector2 screen) {
    const auto canvases = Canvas::AllInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* best = nullptr;
        Visit((*it)->gameObject(), (*it)->ScreenToWorld(screen), true, best);
        if (best) return best;
    }
    return nullptr;
}

void ForEachInDrawOrder(const std::function<bool(GameObject&, Canvas&)>& visit) {
    for (Canvas* canvas : Canvas::AllInDrawOrder())
        if (!Walk(canvas->gameObject(), *canvas, visit)) return;
}

}  // namespace tikkel::UiRaycaster
