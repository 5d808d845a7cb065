/*
 * Resizes the object's rectangle to the preferred size of its enabled layout group, or else of its
 * text, on the chosen axes only.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayoutPass.h"

namespace tikkel {

void ContentSizeFitter::Fit() {
    UiLayoutPass::Note(*this);
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt || (!fitWidth && !fitHeight)) return;
    Vector2 preferred = rt->size();
    if (const LayoutGroup* group = GetComponent<LayoutGroup>(); group && group->enabled())
        preferred = group->PreferredSize();
    else if (const Text* text = GetComponent<Text>()) {
        UiLayoutPass::Note(*text);
        // A fitted width passes 0 here, so the measurement does not depend on the width an earlier
        // pass set.
        preferred = text->PreferredSize(fitWidth ? 0.0f : rt->size().x);
    } else
        return;
    const Vector2 current = rt->size();
    rt->SetSize({fitWidth ? preferred.x : current.x, fitHeight ? preferred.y : current.y});
}

}  // namespace tikkel
