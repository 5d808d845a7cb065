/*
 * Checks text layout and drawing with the game's own font on a software render device. A fixture
 * builds the device and then a renderer on top of it. The tests read either the measurements that
 * Layout returns or the commands that Draw appends to a DrawList, so they compare sizes, positions
 * and tints and never pixels. Without the font every test here is skipped rather than failed, so a
 * run on such a machine says nothing about text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <utility>

#include "engine/platform/SdlRuntime.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/system/FileSystem.h"
#include "engine/text/TextRenderer.h"

namespace tikkel {
namespace {

class TextRendering : public ::testing::Test {
protected:
    // ASSERT_TRUE stops SetUp when there is no device, since the next line dereferences it. A skip
    // raised here also keeps the test body from running, so the bodies can use text without asking
    // whether it is ready.
    void SetUp() override {
        std::string error;
        device = RenderDevice::CreateSoftware(256, 128, error);
        ASSERT_TRUE(device) << error;
        text = std::make_unique<TextRenderer>(device->renderer(), TextRenderer::FindFontPath());
        if (!text->ready()) GTEST_SKIP() << "the game's font is not installed (" << text->fontPath() << ")";
    }

    // Declaration order matters: members are destroyed in reverse, so the renderer goes before the
    // device whose renderer it was given, and the SDL runtime goes last.
    SdlRuntime sdl{true};
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<TextRenderer> text;
};

// Mixes Latin words parted by spaces with a Chinese sentence that has none, so fitting it into a
// box has to cope with both.
const char* kLongText = "The night shift starts when the last lamp is lit. 夜班在最后一盏灯亮起时开始。";

TEST_F(TextRendering, AutoSizeShrinksToFitAndStopsAtTheMinimum) {
    TextStyle style;
    style.fontSize = 60;
    style.autoSize = true;
    style.minFontSize = 14;
    // Plenty of room: auto-sizing must leave the requested 60 alone and not shrink for its own
    // sake.
    const TextLayout roomy = text->Layout("任务完成", style, {800, 200});
    EXPECT_EQ(roomy.fontSize, 60);

    const Vector2 box{300, 120};
    const TextLayout fitted = text->Layout(kLongText, style, box);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.fontSize, 60);
    // Strictly above 14, so the result was found by fitting and is not just the minimum.
    EXPECT_GT(fitted.fontSize, 14);
    EXPECT_LE(fitted.size.x, box.x + 0.5f);
    EXPECT_LE(fitted.size.y, box.y + 0.5f);
    // Proves the fitted size is the largest that works: with auto-sizing off, one unit more must
    // overflow the same box.
    style.fontSize = fitted.fontSize + 1;
    style.autoSize = false;
    EXPECT_FALSE(text->Layout(kLongText, style, box).fits) << "one size up would not fit";

    style.autoSize = true;
    style.fontSize = 60;
    // Here even the minimum is too big. The size stops at 14 and fits reports the overflow instead
    // of the text shrinking further.
    const TextLayout cramped = text->Layout(kLongText, style, {60, 20});
    EXPECT_EQ(cramped.fontSize, 14);
    EXPECT_FALSE(cramped.fits);
}

TEST_F(TextRendering, AlignmentPlacesLinesInTheBox) {
    TextStyle style;
    style.fontSize = 24;
    const Rect box{10, 20, 400, 200};
    const float width = text->Measure("开始游戏", style).x;
    ASSERT_GT(width, 40.0f);
    // Expected positions follow from the measured width. For a width of 96, centring gives 10 +
    // (400 - 96) / 2 = 162 and right alignment gives 410 - 96 = 314. The y values -1 and -2 are
    // markers, not coordinates: they select the centre or bottom check below.
    const struct {
        TextAlign align;
        TextVerticalAlign vertical;
        float x, y;  // expected top-left of the line, before the line's own height is known
    } cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, box.x, box.y},
        {TextAlign::Center, TextVerticalAlign::Middle, box.x + (box.width - width) / 2, -1},
        {TextAlign::Right, TextVerticalAlign::Bottom, box.xMax() - width, -2},
    };
    for (const auto& c : cases) {
        style.align = c.align;
        style.verticalAlign = c.vertical;
        DrawList list;
        text->Draw(list, {}, "开始游戏", style, box);
        // One line without an effect is one texture draw. The assertion must stop the test here,
        // because commands()[0] is read next.
        ASSERT_EQ(list.size(), 1u);
        const Rect dest = std::get<TextureDraw>(list.commands()[0].shape).dest;
        EXPECT_NEAR(dest.x, c.x, 1.0f);
        // Vertical tolerances are wider for middle and bottom, since the height of the line itself
        // enters into those positions.
        if (c.y == -1)
            EXPECT_NEAR(dest.center().y, box.center().y, 4.0f);
        else if (c.y == -2)
            EXPECT_NEAR(dest.yMax(), box.yMax(), 6.0f);
        else
            EXPECT_NEAR(dest.y, c.y, 1.0f);
    }
}

TEST_F(TextRendering, OutlineAndShadowDrawBehindTheText) {
    TextStyle style;
    style.fontSize = 30;
    style.color = Color(1, 0.8f, 0.2f);
    style.effect = TextEffect::Outline;
    style.outlineWidth = 3;
    DrawList list;
    text->Draw(list, {}, "任务完成", style, {0, 0, 256, 64});
    ASSERT_EQ(list.size(), 2u);
    // Commands are drawn in list order, so the outline has to come first to lie behind the text.
    const auto& ring = std::get<TextureDraw>(list.commands()[0].shape);
    const auto& body = std::get<TextureDraw>(list.commands()[1].shape);
    EXPECT_EQ(ring.tint, style.effectColor);
    EXPECT_EQ(body.tint, style.color);
    // An outline of 3 adds 3 on each side, 6 in all; asking for more than 5 leaves one unit for
    // rounding. The left edge moves out by one side's 3.
    EXPECT_GT(ring.dest.width, body.dest.width + 5);
    EXPECT_NEAR(ring.dest.x, body.dest.x - 3, 0.5f);

    style.effect = TextEffect::Shadow;
    // Without clearing, the shadow's two commands would follow the outline's two and the size
    // check would see four.
    list.Clear();
    text->Draw(list, {}, "任务完成", style, {0, 0, 256, 64});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(std::get<TextureDraw>(list.commands()[0].shape).dest.x,
              std::get<TextureDraw>(list.commands()[1].shape).dest.x + style.shadowOffset.x);
}

// Every size and outline is drawn with one font: what it was last set to for one text never shows in the
// next, so a text measures and draws the same whatever came before it.
TEST_F(TextRendering, ATextComesOutTheSameWhateverWasDrawnBefore) {
    TextStyle plain;
    plain.fontSize = 24;
    // Takes the size by both routes, from Layout and from the rectangle actually drawn, so state
    // left over in either one shows up in the comparison.
    auto measure = [&](TextRenderer& renderer, const char* line) {
        DrawList list;
        renderer.Draw(list, {}, line, plain, {0, 0, 256, 64});
        const auto& body = std::get<TextureDraw>(list.commands().at(0).shape);
        return std::make_pair(renderer.Layout(line, plain, {256, 64}).size,
                              Vector2{body.dest.width, body.dest.height});
    };
    // A renderer that has drawn nothing yet gives the reference. It shares the device with the
    // fixture's renderer, so only their histories differ.
    TextRenderer fresh(device->renderer(), TextRenderer::FindFontPath());
    const auto expected = measure(fresh, "夜班 Night 7");

    // Leaves the shared renderer with a different size and an outline, then with an auto-size
    // search. The Layout result is dropped on purpose: only what the call may leave behind
    // matters.
    TextStyle outlined;
    outlined.fontSize = 52;
    outlined.effect = TextEffect::Outline;
    outlined.outlineWidth = 4;
    DrawList list;
    text->Draw(list, {}, "任务完成", outlined, {0, 0, 256, 64});
    TextStyle shrinking = plain;
    shrinking.autoSize = true;
    shrinking.fontSize = 60;
    text->Layout(kLongText, shrinking, {200, 60});
    EXPECT_EQ(measure(*text, "夜班 Night 7"), expected);
}

// Every line of the stress-test file, raw, is laid out and drawn wrapped in a narrow box.
TEST_F(TextRendering, MalformedTextNeverBreaksDrawing) {
    const std::filesystem::path file =
        std::filesystem::path(TIKKEL_SHARED_TESTDATA_DIR) / "text" / "UTF-8-test.txt";
    const auto bytes = FileSystem::ReadFile(file);
    if (!bytes) GTEST_SKIP() << "shared test data not found at " << file;
    TextStyle style;
    style.fontSize = 16;
    style.effect = TextEffect::Outline;
    std::istringstream lines(*bytes);
    int drawn = 0;
    // getline splits at newlines only, so all other bytes, broken sequences included, reach Draw
    // unchanged.
    for (std::string line; std::getline(lines, line);) {
        DrawList list;
        text->Draw(list, {}, line, style, {0, 0, 120, 400});
        // Counts a line once however many commands it made. The bound below catches a renderer
        // that survives the file by drawing nothing.
        drawn += list.size() > 0;
    }
    EXPECT_GT(drawn, 100);
    // Two invalid bytes become two replacement characters. The positive width shows that they are
    // measured as visible glyphs, and the empty box leaves them on one line.
    const TextLayout replaced = text->Layout("\xC0\xAF", style, {});
    ASSERT_EQ(replaced.lines.size(), 1u);
    EXPECT_EQ(replaced.lines[0].text, "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_GT(replaced.lines[0].width, 0.0f);
}

}  // namespace
}  // namespace tikkel
