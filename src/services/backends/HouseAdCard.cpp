/*
 * Builds the ad card in code and runs it. Build lays out the widgets and returns the component,
 * and the caller then sets onRewarded and onClosed. Awake saves and stops the game clock, Update
 * counts down in real time, Close ends the card and OnDestroy gives the clock back. The flags
 * rewarded_ and closed_ hold each callback to one call. An interstitial uses the same card with no
 * countdown and no reward.
 */
#include "services/backends/HouseAdCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/CanvasManager.h"
#include "framework/ui/Palette.h"

namespace tikkel {
namespace {

constexpr float kMargin = 36.0f;
constexpr Vector2 kArtSize{1000.0f, 600.0f};
constexpr float kArtCentreY = 90.0f;

// Pins a rectangle to a corner of the screen, `margin` in from both edges.
void PinToCorner(RectTransform& rect, Vector2 corner, float margin) {
    // With the pivot in the same corner as the anchors, the gap does not depend on the rectangle's
    // size. A margin of 36 gives (36, -36) for the top left corner {0, 1} and (-36, -36) for the
    // top right {1, 1}.
    rect.SetAnchors(corner, corner);
    rect.SetPivot(corner);
    rect.SetAnchoredPosition({corner.x > 0.5f ? -margin : margin, corner.y > 0.5f ? -margin : margin});
}

Text& Label(const char* name, GameObject& parent, Vector2 size, const char* text, float fontSize,
            Color color) {
    Text& label = UiFactory::CreateText(name, parent, size, text, fontSize);
    label.SetColor(color);
    label.effect = TextEffect::Outline;
    label.effectColor = palette::kOutline;
    label.autoSize = true;
    return label;
}

}  // namespace

HouseAdCard& HouseAdCard::Build(Kind kind, double countdownSeconds) {
    Canvas& canvas = UiFactory::CreateCanvas("HouseAdCard", kSortingOrder);
    GameObject& root = canvas.gameObject();
    DontDestroyOnLoad(&root);

    // The backdrop takes every tap that misses the close button: the game below is out of reach.
    Image& backdrop = UiFactory::CreatePanel("Backdrop", root, {}, palette::kNightDeep);
    backdrop.rectTransform().Stretch();

    Image& art = UiFactory::CreatePanel("PromoArt", root, kArtSize, Color::White());
    art.sprite = "art/ads/house_card.svg";
    art.preserveAspect = true;
    art.raycastTarget = false;
    art.rectTransform().SetAnchoredPosition({0.0f, kArtCentreY});

    Text& title = Label("PromoTitle", root, {1000.0f, 120.0f}, "Tikkel Nights", 104.0f, palette::kLampWarm);
    title.effectSize = 6.0f;
    // Measured down from the lower edge of the art, 90 - 300 = -210: the title sits at -290 and
    // the tagline at -380.
    title.rectTransform().SetAnchoredPosition({0.0f, kArtCentreY - kArtSize.y * 0.5f - 80.0f});
    Text& tagline = Label("PromoTagline", root, {1000.0f, 70.0f},
                          "The night shift starts now. Play free tonight!", 44.0f, palette::kCream);
    tagline.rectTransform().SetAnchoredPosition({0.0f, kArtCentreY - kArtSize.y * 0.5f - 170.0f});

    Image& badge = UiFactory::CreatePanel("CountdownBadge", root, {380.0f, 96.0f}, palette::kPanel, 48.0f);
    badge.raycastTarget = false;
    PinToCorner(badge.rectTransform(), {0.0f, 1.0f}, kMargin);
    Text& countdown = Label("txtCountdown", badge.gameObject(), {}, "", 44.0f, palette::kCream);
    countdown.rectTransform().Stretch();

    Button& close =
        UiFactory::CreateButton(kCloseButtonName, root, {104.0f, 104.0f}, "", palette::kPanelLight);
    // Half of the 104 side, which makes the button a circle.
    close.gameObject().GetComponent<Image>()->cornerRadius = 52.0f;
    PinToCorner(*close.gameObject().GetComponent<RectTransform>(), {1.0f, 1.0f}, kMargin);
    Image& cross = UiFactory::CreatePanel("Cross", close.gameObject(), {60.0f, 60.0f}, Color::White());
    cross.sprite = "art/ads/close.svg";
    // The cross lies over the button, so it must let taps through to it.
    cross.raycastTarget = false;
    cross.rectTransform().SetAnchoredPosition({0.0f, 0.0f});  // a fresh child starts at the corner pivot

    HouseAdCard* card = root.AddComponent<HouseAdCard>();
    // The kind, the length and the text reference must be set before ShowCountdown, which reads
    // them for the first text.
    card->kind_ = kind;
    card->countdownSeconds = kind == Kind::Rewarded ? countdownSeconds : 0.0;
    card->countdownText = &countdown;
    card->closeButton = &close;
    card->ShowCountdown();
    return *card;
}

void HouseAdCard::Awake() {
    // The card holds the game clock from the frame it appears.
    timeScaleBefore_ = Time::timeScale();
    Time::SetTimeScale(0.0f);
    CanvasManager::AddCover(*this);
}

void HouseAdCard::Start() {
    if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
}

double HouseAdCard::remainingSeconds() const {
    return std::max(0.0, countdownSeconds - elapsed_);
}

void HouseAdCard::Update() {
    // Closing early ends the count, so no reward can follow a close.
    if (closed_ || rewarded_ || kind_ == Kind::Interstitial) return;
    // Awake has set the time scale to 0, so scaled time would not advance the count.
    elapsed_ += Time::unscaledDeltaTime();
    if (elapsed_ >= countdownSeconds) {
        rewarded_ = true;
        if (onRewarded) onRewarded();
    }
    ShowCountdown();
}

void HouseAdCard::ShowCountdown() {
    if (!countdownText) return;
    if (kind_ == Kind::Interstitial) {
        countdownText->text = "Ad";
        return;
    }
    // Rounded up, so the last second reads 1 and not 0: with 5 seconds and 1.2 gone, 3.8 shows as
    // 4.
    countdownText->text =
        rewarded_ ? std::string("Reward earned!")
                  : "Reward in " + std::to_string(static_cast<int>(std::ceil(remainingSeconds())));
}

void HouseAdCard::Close() {
    if (closed_) return;
    closed_ = true;
    Destroy(&gameObject());
    if (onClosed) onClosed();
}

void HouseAdCard::OnDestroy() {
    // Done here and not in Close, so the clock is also given back when the owner destroys the
    // object directly.
    Time::SetTimeScale(timeScaleBefore_);
    CanvasManager::RemoveCover(*this);
}

}  // namespace tikkel
