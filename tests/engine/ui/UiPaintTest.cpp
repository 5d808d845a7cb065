#include <algorithm>
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace tikkel {
namespace {

using test::Rgba;

// The 64 × 64 output with the canvas matched on height: 1080 canvas units over 64 pixels.
class UiPaint : public test::RenderFixture {
protected:
    static constexpr float kUnitsPerPixel = 1080.0f / 64.0f;
    static Vector2 Px(float x, float y) { return Vector2{x, y} * kUnitsPerPixel; }

    void SetUp() override {
        test::RenderFixture::SetUp();
        AddCamera(Color::Black());
        canvas = &UiFactory::CreateCanvas("Canvas");
        canvas->matchWidthOrHeight = 1.0f;
    }
    // A panel of that many pixels, its centre that many pixels from the output's centre (y up).
    Image& Panel(GameObject& parent, Vector2 sizePx, Vector2 centrePx, Color color) {
        Image& image = UiFactory::CreatePanel("Panel", parent, Px(sizePx.x, sizePx.y), color);
        image.rectTransform().SetAnchoredPosition(Px(centrePx.x, centrePx.y));
        return image;
    }
    void Draw() { engine.StepHeadless(); }
    // The bright pixels' bounds: x0, y0, x1, y1 (inclusive); all -1 when nothing is lit.
    std::array<int, 4> LitBounds() const {
        std::array<int, 4> b{-1, -1, -1, -1};
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (PixelAt(x, y)[0] > 128) {
                    if (b[0] < 0) b = {x, y, x, y};
                    b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
                }
        return b;
    }

    Canvas* canvas = nullptr;
};

constexpr Rgba kBlack{0, 0, 0, 255};

TEST_F(UiPaint, PanelsLandInTheirRectanglesAndMasksClipTheirChildren) {
    Panel(canvas->gameObject(), {20, 20}, {0, 0}, Color(1, 0, 0));
    Image& window = Panel(canvas->gameObject(), {16, 16}, {-20, 0}, Color(0, 0, 1));
    window.gameObject().AddComponent<Mask>()->showMaskGraphic = false;
    Panel(window.gameObject(), {40, 4}, {0, 0}, Color(0, 1, 0));
    Draw();
    EXPECT_EQ(PixelAt(32, 32), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(23, 32), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(20, 25), kBlack);
    EXPECT_EQ(PixelAt(6, 32), (Rgba{0, 255, 0, 255}));  // the child, inside the mask
    EXPECT_EQ(PixelAt(2, 32), kBlack);                  // the child, outside the mask
    EXPECT_EQ(PixelAt(12, 26), kBlack);                 // the mask's own graphic is hidden
}

TEST_F(UiPaint, GroupAlphaMultipliesAndRadialFillsSweepFromTheirOrigin) {
    Image& faded = Panel(canvas->gameObject(), {16, 16}, {-20, 20}, Color::White());
    faded.gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image& inner = Panel(faded.gameObject(), {4, 4}, {0, 0}, Color::White());
    inner.SetAlpha(0.5f);
    Image& sweep = Panel(canvas->gameObject(), {20, 20}, {16, -16}, Color(1, 1, 0));
    sweep.type = Image::Type::Filled;
    sweep.fillMethod = FillMethod::Radial360;
    sweep.fillOrigin = static_cast<int>(RadialOrigin::Top);
    sweep.SetFillAmount(0.25f);
    Draw();
    const Rgba half = PixelAt(8, 8);
    EXPECT_NEAR(half[0], 128, 2);
    const Rgba quarterOnHalf = PixelAt(12, 12);  // a quarter of white over the half-grey panel
    EXPECT_NEAR(quarterOnHalf[0], 128 + 127 / 4, 3);
    // Clockwise from the top: the top-right quarter (output y grows downwards).
    EXPECT_EQ(PixelAt(52, 44), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(PixelAt(44, 44), kBlack);
    EXPECT_EQ(PixelAt(52, 52), kBlack);
}

// Text on a turned parent turns with it about its box's centre (a spin wheel's labels), and a
// parent mirrored left to right still shows the text readable and in place.
TEST_F(UiPaint, TextTurnsWithItsParentAboutTheBoxCentre) {
    const auto bounds = [&](float turn, float scaleX) {
        GameObject& holder = UiFactory::CreateRect("Holder", canvas->gameObject(), Px(64, 64)).gameObject();
        holder.transform().SetLocalRotation(turn);
        holder.transform().SetLocalScale({scaleX, 1.0f});
        Text& text = UiFactory::CreateText("Label", holder, Px(44, 12), "MMMM", 10.0f * kUnitsPerPixel);
        text.rectTransform().SetAnchoredPosition(Px(0, 0));
        Draw();
        const auto lit = LitBounds();
        Destroy(&holder);
        engine.StepHeadless();
        return lit;
    };
    const auto upright = bounds(0.0f, 1.0f);
    const auto turned = bounds(90.0f, 1.0f);
    const auto mirrored = bounds(0.0f, -1.0f);
    ASSERT_GE(upright[0], 0) << "no text drawn (no font?)";
    const int width = upright[2] - upright[0], height = upright[3] - upright[1];
    EXPECT_GT(width, 2 * height);
    // A quarter turn swaps the extents and keeps the centre.
    EXPECT_NEAR(turned[2] - turned[0], height, 2);
    EXPECT_NEAR(turned[3] - turned[1], width, 2);
    EXPECT_NEAR((turned[0] + turned[2]) / 2, (upright[0] + upright[2]) / 2, 2);
    EXPECT_NEAR((turned[1] + turned[3]) / 2, (upright[1] + upright[3]) / 2, 2);
    EXPECT_EQ(mirrored, upright);
}

// A widget chosen by keys or a pad wears a light ring just outside it; chosen by a pointer, it does not.
TEST_F(UiPaint, AWidgetChosenByKeysWearsARing) {
    GameObject& holder = UiFactory::CreateRect("Holder", canvas->gameObject(), Px(64, 64)).gameObject();
    holder.transform().SetLocalScale({10.0f, 10.0f});  // rings a few pixels wide at this small size
    Button& button = UiFactory::CreateButton("Play", holder, Px(2.4f, 1.2f), "", Color(0, 0, 1));
    EventSystem& events = EventSystem::Get();
    const struct {
        bool byKeys;
        bool ring;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        events.SetSelected(&button.gameObject(), c.byKeys);
        Draw();
        const Rgba beside = PixelAt(50, 32);  // right of the button's edge at x = 44
        EXPECT_EQ(beside[0] > 200 && beside[1] > 200, c.ring) << "chosen by keys: " << c.byKeys;
        EXPECT_EQ(PixelAt(32, 32)[2], 255) << "the button itself is drawn as ever";
    }
}

TEST_F(UiPaint, NativeSizeComesFromTheSprite) {
    Image& image = Panel(canvas->gameObject(), {1, 1}, {0, 0}, Color::White());
    image.sprite = "white.png";
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform().size(), (Vector2{8, 8}));
}

}  // namespace
}  // namespace tikkel
