/*
 * Shows one message at a time on a canvas that survives scene changes. Show stores the hold time,
 * makes the panel opaque and stamps the time; Update works out the message's age from that stamp,
 * fades the panel and switches it off. A second Show replaces the text and restarts the clock, so
 * messages do not queue.
 */
#include "framework/ui/ToastMgr.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/Palette.h"

namespace tikkel {
namespace {

constexpr Vector2 kPanelSize{900.0f, 110.0f};
// Where the message sits: a third of the way up, clear of the play area's middle.
constexpr float kHeightFraction = 0.3f;

}  // namespace

void ToastMgr::Awake() {
    SingletonComponent<ToastMgr>::Awake();
    // A panel assigned beforehand is kept; its own CanvasGroup is then looked up below.
    if (!panel) BuildPanel();
    if (panel) {
        group_ = panel->GetComponent<CanvasGroup>();
        panel->SetActive(false);
    }
}

void ToastMgr::OnDestroy() {
    // The canvas is a separate object marked to outlive scenes, so it has to be destroyed
    // explicitly.
    if (canvas_) Destroy(canvas_.Get());
    if (instance_ == this) instance_.Reset();
}

void ToastMgr::BuildPanel() {
    Canvas& canvas = UiFactory::CreateCanvas("ToastCanvas", kSortingOrder);
    canvas_ = &canvas.gameObject();
    DontDestroyOnLoad(canvas_.Get());

    Image& box =
        UiFactory::CreatePanel("ToastPanel", canvas.gameObject(), kPanelSize, palette::kPanelLight, 28.0f);
    box.raycastTarget = false;  // a message never takes the tap meant for the screen below
    RectTransform& rect = box.rectTransform();
    rect.SetAnchors({0.5f, kHeightFraction}, {0.5f, kHeightFraction});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    group_ = box.gameObject().AddComponent<CanvasGroup>();

    Text& text =
        UiFactory::CreateText("toastText", box.gameObject(), kPanelSize - Vector2{48.0f, 16.0f}, "", 46.0f);
    text.SetColor(palette::kCream);
    text.effect = TextEffect::Outline;
    text.effectColor = palette::kOutline;
    text.autoSize = true;
    text.minFontSize = 24.0f;
    panel = &box.gameObject();
    toastText = &text;
}

void ToastMgr::Show(std::string_view mess, const std::function<void()>&) {
    Show(mess, kHoldSeconds);
}

void ToastMgr::Show(std::string_view mess, double holdSeconds) {
    if (!panel) return;
    hold_ = holdSeconds;
    if (toastText) toastText->text = std::string(mess);
    panel->SetActive(true);
    if (group_) group_->SetAlpha(1.0f);
    shownAt_ = Time::unscaledTime();
}

void ToastMgr::Update() {
    if (!panel || !panel->activeSelf()) return;
    const double age = Time::unscaledTime() - shownAt_;
    // Past hold plus fade, 1.9 s with the defaults, the panel goes inactive and the check above
    // ends later updates early.
    if (age >= hold_ + kFadeSeconds) {
        panel->SetActive(false);
        return;
    }
    // During the hold the ratio is above 1 and the clamp keeps the panel opaque. With the
    // defaults, an age of 1.75 s gives (1.9 - 1.75) / 0.3, or half opacity.
    if (group_)
        group_->SetAlpha(
            static_cast<float>(std::clamp((hold_ + kFadeSeconds - age) / kFadeSeconds, 0.0, 1.0)));
}

}  // namespace tikkel
