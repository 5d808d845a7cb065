/*
 * Draws sprites, screen shapes and vector images through the whole render system and compares
 * single pixels, or all the bytes of a frame, with what the settings should give. RenderPixels
 * adds a helper for tinted white sprites to the shared fixture. Most tests change components or
 * add to the draw list, step the engine once and then sample the surface.
 */
#include <cstring>
#include <fstream>

#include "RenderTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Log.h"

namespace tikkel {
namespace {

using test::Rgba;

class RenderPixels : public test::RenderFixture {
protected:
    // White multiplied by a tint gives the tint itself, so tests can compare pixels with the
    // colour they passed in. The sprite is returned so that a test can go on changing it before or
    // between frames.
    SpriteRenderer* AddWhiteSprite(Vector2 position, Vector2 size, Color color) {
        auto* sprite = engine.CreateGameObject("Sprite")->AddComponent<SpriteRenderer>();
        sprite->sprite = "white.png";
        sprite->size = size;
        sprite->SetColor(color);
        sprite->transform().SetPosition(position);
        return sprite;
    }
};

constexpr Rgba kRed{255, 0, 0, 255};
// Also the default camera background, so it stands for "nothing drawn here".
constexpr Rgba kBlack{0, 0, 0, 255};

struct PlacementCase {
    const char* name;
    Vector2 position;
    Vector2 pivot;
    float rotation;
    Vector2 size;
    // Pixels that must show the sprite, and pixels that must still show the background.
    std::vector<std::pair<int, int>> inside, outside;
};

// A size of 0.5 is 16 pixels, so the centred sprite covers 24 to 40 both ways. With its pivot at
// the bottom left it covers x 32 to 48 and y 16 to 32, up and to the right of the origin. The
// turned one becomes 8 wide and 32 tall, and its outside points are ones it would cover if
// rotation were ignored.
TEST_F(RenderPixels, SpriteTintLandsWhereItsPoseAndPivotPutIt) {
    // 32 pixels per unit, the world origin at pixel (32, 32), world y up.
    const PlacementCase cases[] = {
        {"centred",
         {0, 0},
         {0.5f, 0.5f},
         0,
         {0.5f, 0.5f},
         {{26, 26}, {37, 37}},
         {{22, 32}, {41, 32}, {32, 22}}},
        {"bottom-left pivot", {0, 0}, {0, 0}, 0, {0.5f, 0.5f}, {{40, 20}, {33, 30}}, {{28, 28}, {40, 36}}},
        {"moved right and down", {0.5f, -0.5f}, {0.5f, 0.5f}, 0, {0.5f, 0.5f}, {{48, 48}}, {{32, 32}}},
        {"turned a quarter",
         {0, 0},
         {0.5f, 0.5f},
         90,
         {1.0f, 0.25f},
         {{32, 20}, {32, 44}},
         {{20, 32}, {44, 32}}},
    };
    AddCamera();
    SpriteRenderer* sprite = AddWhiteSprite({}, {}, Color(1, 0, 0));
    // One sprite is reused, so each case sets every property that another case may have changed.
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        sprite->transform().SetPosition(c.position);
        sprite->transform().SetRotation(c.rotation);
        sprite->pivot = c.pivot;
        sprite->size = c.size;
        engine.StepHeadless();
        for (auto [x, y] : c.inside) EXPECT_EQ(PixelAt(x, y), kRed) << x << "," << y;
        for (auto [x, y] : c.outside) EXPECT_EQ(PixelAt(x, y), kBlack) << x << "," << y;
    }
}

TEST_F(RenderPixels, HigherSortingDrawsOnTopAndAlphaBlends) {
    AddCamera();
    SpriteRenderer* low = AddWhiteSprite({0, 0}, {1, 1}, Color(0, 0, 1));
    SpriteRenderer* high = AddWhiteSprite({0, 0}, {1, 1}, Color(1, 0, 0));
    low->sortingOrder = 2;  // submitted first but ordered above
    high->sortingOrder = 1;
    engine.StepHeadless();
    EXPECT_EQ(PixelAt(32, 32), (Rgba{0, 0, 255, 255}));

    // The layer outranks the order: `low` still has the larger sortingOrder but now falls behind.
    low->sortingLayer = -1;
    engine.StepHeadless();
    EXPECT_EQ(PixelAt(32, 32), kRed);

    // Half-transparent white over the black background gives about 128 per channel once the blue
    // sprite is off.
    high->SetColor(Color(1, 1, 1, 0.5f));
    low->SetEnabled(false);
    engine.StepHeadless();
    const Rgba blended = PixelAt(32, 32);
    EXPECT_NEAR(blended[0], 128, 2);
    EXPECT_NEAR(blended[2], 128, 2);
}

TEST_F(RenderPixels, SourceRectDrawsOnePartOfASheet) {
    // A 16×8 sheet: the left cell red, the right cell green.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 255, 0, 0, 255));
    const SDL_Rect right{8, 0, 8, 8};
    SDL_FillRect(sheet, &right, SDL_MapRGBA(sheet->format, 0, 255, 0, 255));
    IMG_SavePNG(sheet, (assets_ / "sheet.png").c_str());
    SDL_FreeSurface(sheet);
    AddCamera();
    // The size is left at zero here, so the drawn size comes from the source cell: 8 pixels at 16
    // per unit.
    SpriteRenderer* sprite = AddWhiteSprite({}, {}, Color::White());
    sprite->sprite = "sheet.png";
    sprite->sourceRect = {8, 0, 8, 8};
    sprite->pixelsPerUnit = 16;  // the cell is half a unit: pixels 24..39
    engine.StepHeadless();
    // Drawing the whole sheet would cover pixels 16 to 48 and turn this one red.
    EXPECT_EQ(PixelAt(26, 32), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(37, 32), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(21, 32), kBlack);
}

TEST_F(RenderPixels, ClipRectKeepsDrawsInsideIt) {
    AddCamera();
    render->drawList().Add(SortKey{}, RectDraw{{0, 0, 64, 64}, 0, 0, Color(0, 1, 0)}, Rect{0, 0, 32, 64});
    // Has the same key as the green rect and is submitted later, so if an empty clip meant "no
    // clip" it would paint the whole surface red.
    render->drawList().Add(SortKey{}, RectDraw{{0, 0, 64, 64}, 0, 0, Color(1, 0, 0)}, Rect{40, 40, 0, 10});
    engine.StepHeadless();
    EXPECT_EQ(PixelAt(10, 10), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(50, 10), kBlack);
    EXPECT_EQ(PixelAt(40, 45), kBlack);  // an empty clip hides its draws
}

TEST_F(RenderPixels, ScreenDrawsAreClearedAfterTheirFrame) {
    AddCamera();
    // Draw list coordinates are output pixels with y down, not world units.
    render->drawList().Circle(SortKey{}, {32, 32}, 10, Color(1, 0, 0));
    engine.StepHeadless();
    EXPECT_EQ(PixelAt(32, 32), kRed);
    EXPECT_EQ(PixelAt(32, 32 - 14), kBlack);
    // Nothing is submitted for this frame, so a circle left over from the last one would show
    // here.
    engine.StepHeadless();
    EXPECT_EQ(PixelAt(32, 32), kBlack);
}

TEST_F(RenderPixels, VectorImagesRasteriseAtTheSizeDrawn) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // cache reads it.
    std::ofstream(assets_ / "box.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
           R"(<rect width="40" height="20" fill="#ff0000"/></svg>)";
    TextureCache& textures = render->textures();
    EXPECT_EQ(textures.NativeSize("box.svg"), (Vector2{40, 20}));
    const Texture* large = textures.Get("box.svg", 300, 150);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->width(), TextureCache::RasterStep(300));
    // The image is twice as wide as it is high, and rounding the width to a step must keep that
    // ratio.
    EXPECT_EQ(large->height(), TextureCache::RasterStep(300) / 2);
    EXPECT_EQ(textures.Get("box.svg", 298, 149), large) << "nearby sizes share a raster";
    EXPECT_EQ(textures.Get("box.svg")->width(), 40);

    // A sprite whose size keeps changing keeps only a few rasters.
    for (int w = 100; w < 1000; w += 40) {
        textures.Get("box.svg", w, w / 2);
        textures.EndFrame();
    }
    // The loop asks for 23 different widths, ending a frame after each, and the cache must be back
    // at its limit.
    EXPECT_EQ(textures.rasterCount("box.svg"), TextureCache::kMaxRastersPerImage);
    // Asks again rather than reusing `large`, whose raster may have been dropped during the loop.
    const Texture* again = textures.Get("box.svg", 300, 150);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->width(), TextureCache::RasterStep(300));
}

TEST_F(RenderPixels, MissingImageIsReportedOnceAndDrawsNothing) {
    std::vector<std::string> errors;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    AddCamera();
    AddWhiteSprite({}, {1, 1}, Color(1, 0, 0))->sprite = "art/none.png";
    engine.StepHeadless();
    engine.StepHeadless();
    // The sink writes to a local vector, so it is removed before the ASSERT below, which could
    // leave the function early.
    Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("art/none.png"), std::string::npos);
    EXPECT_EQ(PixelAt(32, 32), kBlack);
}

TEST_F(RenderPixels, SameFrameGivesTheSameBytes) {
    AddCamera(Color::FromHex(0x1b163a));
    AddWhiteSprite({0.2f, 0.1f}, {0.7f, 0.4f}, Color(0.3f, 0.8f, 0.5f, 0.7f))->transform().SetRotation(33);
    render->drawList().Line(SortKey{}, {3, 60}, {60, 5}, 3.5f, Color(1, 0.5f, 0));
    engine.StepHeadless();
    const SurfacePtr first = render->device().ReadPixels();
    // The list was emptied after the first frame, so the line has to be added again; the sprite is
    // still in the scene and draws by itself.
    render->drawList().Line(SortKey{}, {3, 60}, {60, 5}, 3.5f, Color(1, 0.5f, 0));
    engine.StepHeadless();
    const SurfacePtr second = render->device().ReadPixels();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(0, std::memcmp(first->pixels, second->pixels, static_cast<size_t>(first->pitch * first->h)));
}

}  // namespace
}  // namespace tikkel
