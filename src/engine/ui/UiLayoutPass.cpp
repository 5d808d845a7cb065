#include "engine/ui/UiLayoutPass.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace tikkel::UiLayoutPass {
namespace {

void FitSizes(GameObject& node) {
    if (!node.activeInHierarchy()) return;
    for (GameObject* child : node.transform().children()) FitSizes(*child);
    node.ForEachComponent<ContentSizeFitter>([](ContentSizeFitter& fitter) {
        if (fitter.enabled()) fitter.Fit();
    });
}

void Place(GameObject& node) {
    if (!node.activeInHierarchy()) return;
    if (RectTransform* rt = node.GetComponent<RectTransform>()) rt->Refresh();
    node.ForEachComponent<LayoutGroup>([](LayoutGroup& group) {
        if (group.enabled()) group.Arrange();
    });
    for (GameObject* child : node.transform().children()) Place(*child);
}

}  // namespace

void Run(GameObject& root) {
    FitSizes(root);
    Place(root);
}

}  // namespace tikkel::UiLayoutPass
