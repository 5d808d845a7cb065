/*
 * Assembles a popup on the given root object and wires its animator to two parts looked up by name
 * in the loaded layout, so UiLayoutLoader has to run before those lookups.
 */
#include "framework/ui/PopupTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayoutLoader.h"
#include "engine/ui/WidgetBinding.h"
#include "framework/ui/PopupAnimatorController.h"

namespace tikkel {

PopupAnimatorController& BuildPopupTemplate(GameObject& root, std::string_view layout) {
    root.AddComponent<RectTransform>()->Stretch();
    UiLayoutLoader::Load(layout, root);
    root.AddComponent<CanvasGroup>();
    PopupAnimatorController* animator = root.AddComponent<PopupAnimatorController>();
    animator->blockClickObj = BoundObject(root, "blockClickObj");
    animator->mainContentRect = BoundWidget<RectTransform>(root, "mainContent");
    return *animator;
}

}  // namespace tikkel
