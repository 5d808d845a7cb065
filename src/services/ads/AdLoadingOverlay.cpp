/*
 * Builds the overlay in code, a stretched backdrop at 80% opacity with an outlined label, and
 * returns its root for the caller to show, hide and destroy.
 */
#include "services/ads/AdLoadingOverlay.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/Palette.h"

namespace tikkel {

GameObject& BuildAdLoadingOverlay() {
    Canvas& canvas = UiFactory::CreateCanvas("AdLoading", kAdLoadingSortingOrder);
    GameObject& root = canvas.gameObject();
    // The caller keeps one overlay for many ads, so it must outlive the scene it was built in.
    DontDestroyOnLoad(&root);
    Image& backdrop = UiFactory::CreatePanel("Backdrop", root, {}, palette::kNightDeep.WithAlpha(0.8f));
    backdrop.rectTransform().Stretch();
    Text& label = UiFactory::CreateText("LoadingLabel", root, {760.0f, 90.0f}, "Loading...", 56.0f);
    label.SetColor(palette::kCream);
    label.effect = TextEffect::Outline;
    return root;
}

}  // namespace tikkel
