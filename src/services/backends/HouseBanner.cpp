#include "services/backends/HouseBanner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/Palette.h"

namespace tikkel {
namespace {

// Room kept at each end of the strip for the art and the "AD" tag.
constexpr float kSideRoom = 190.0f;

}  // namespace

void DrawHouseBanner(RectTransform& strip, const std::function<void()>& onClicked) {
    Button& banner = UiFactory::CreateButton("HouseBanner", strip.gameObject(), {}, "", palette::kPanel);
    RectTransform& rect = *banner.gameObject().GetComponent<RectTransform>();
    rect.Stretch();
    if (onClicked) banner.onClick.AddListener(onClicked);
    // Out of the key ring: a ring moved down past a screen's last button must not rest on the ad, where
    // confirm would open it unasked.
    banner.navigable = false;
    GameObject& root = banner.gameObject();

    Image& edge = UiFactory::CreatePanel("BannerEdge", root, {}, palette::kLampWarm);
    edge.raycastTarget = false;
    edge.rectTransform().SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    edge.rectTransform().SetPivot({0.5f, 1.0f});
    edge.rectTransform().SetSizeDelta({0.0f, 6.0f});
    edge.rectTransform().SetAnchoredPosition({0.0f, 0.0f});

    Image& art = UiFactory::CreatePanel("BannerArt", root, {150.0f, 90.0f}, Color::White());
    art.sprite = "art/ads/house_card.svg";
    art.preserveAspect = true;
    art.raycastTarget = false;
    art.rectTransform().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    art.rectTransform().SetPivot({0.0f, 0.5f});
    art.rectTransform().SetAnchoredPosition({24.0f, -3.0f});

    // The line fills the room between the art and the tag, shrinking to fit a narrow screen.
    Text& line = UiFactory::CreateText("BannerText", root, {},
                                       "Tikkel Nights: the night shift is hiring. Play free!", 40.0f);
    line.SetColor(palette::kCream);
    line.raycastTarget = false;
    line.wrap = false;
    line.autoSize = true;
    line.minFontSize = 20.0f;
    line.effect = TextEffect::Outline;
    line.effectColor = palette::kOutline;
    RectTransform& lineRect = line.rectTransform();
    lineRect.Stretch();
    lineRect.SetSizeDelta({-2.0f * kSideRoom, -20.0f});
    lineRect.SetAnchoredPosition({0.0f, -3.0f});

    Image& tag = UiFactory::CreatePanel("BannerAdTag", root, {76.0f, 44.0f}, palette::kLampWarm, 10.0f);
    tag.raycastTarget = false;
    tag.rectTransform().SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    tag.rectTransform().SetPivot({1.0f, 0.5f});
    tag.rectTransform().SetAnchoredPosition({-24.0f, -3.0f});
    Text& tagText = UiFactory::CreateText("BannerAdTagText", tag.gameObject(), {76.0f, 44.0f}, "Ad", 30.0f);
    tagText.SetColor(palette::kOutline);
    tagText.raycastTarget = false;
    tagText.rectTransform().Stretch();
}

}  // namespace tikkel
