/*
 * Builds a dimmed panel with a title and a hint on its own canvas, and shows it while the app is
 * out of focus. Awake builds the panel before it registers the focus listener that toggles it;
 * OnDestroy undoes both.
 */
#include "framework/ui/PauseNotice.h"

#include "engine/core/Engine.h"
#include "engine/input/AppLifecycle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/Palette.h"

namespace tikkel {

void PauseNotice::Awake() {
    BuildPanel();
    // Sets the starting state without waiting for a focus change.
    panel->SetActive(!AppLifecycle::focused());
    // Holds a Ref rather than a bare this, so a call after the component is gone does nothing.
    focusListener_ = AppLifecycle::AddFocusListener([self = Ref<PauseNotice>(this)](bool focused) {
        if (self && self->panel) self->panel->SetActive(!focused);
    });
}

void PauseNotice::OnDestroy() {
    AppLifecycle::RemoveListener(focusListener_);
    if (canvas_) Destroy(canvas_.Get());
}

void PauseNotice::BuildPanel() {
    Canvas& canvas = UiFactory::CreateCanvas("PauseCanvas", kSortingOrder);
    canvas_ = &canvas.gameObject();
    // The canvas survives scene loads, so OnDestroy has to destroy it by hand.
    DontDestroyOnLoad(canvas_.Get());
    Image& dim =
        UiFactory::CreatePanel("PausePanel", canvas.gameObject(), {}, palette::kNightDeep.WithAlpha(0.9f));
    dim.rectTransform().Stretch();
    Text& title = UiFactory::CreateText("PauseTitle", dim.gameObject(), {900.0f, 160.0f}, kTitle, 120.0f);
    title.SetColor(palette::kLampWarm);
    title.effect = TextEffect::Outline;
    title.effectColor = palette::kOutline;
    title.rectTransform().SetAnchoredPosition({0.0f, 60.0f});
    Text& hint = UiFactory::CreateText("PauseHint", dim.gameObject(), {1200.0f, 70.0f}, kHint, 48.0f);
    hint.SetColor(palette::kCream);
    hint.rectTransform().SetAnchoredPosition({0.0f, -70.0f});
    panel = &dim.gameObject();
}

}  // namespace tikkel
