/*
 * Renders lights, darkness, lines, a repeated sprite and a particle burst on the fixture's 64×64
 * surface and checks the outcome by reading pixels, or particle counts for the burst. Tests set up
 * objects, call StepHeadless to draw a frame, then sample it, so a change to a component shows
 * only after another step.
 */
#include "RenderTestSupport.h"
#include "engine/render/DarknessLayer.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"

namespace tikkel {
namespace {

using test::Rgba;

// Alpha is left out, as it says nothing about how light the pixel looks.
int Brightness(const Rgba& p) {
    return p[0] + p[1] + p[2];
}

class Effects : public test::RenderFixture {};

TEST_F(Effects, LightCutsABrighterPoolOutOfTheDarkness) {
    AddCamera(Color::White());
    auto* darkness = engine.CreateGameObject("Darkness")->AddComponent<DarknessLayer>();
    darkness->SetColor(Color::FromHex(0x241d52));
    darkness->glow = 0.0f;
    GameObject* lamp = engine.CreateGameObject("Lamp");
    lamp->transform().SetPosition({0.5f, 0.0f});  // pixel (48, 32)
    auto* light = lamp->AddComponent<Light2D>();
    // 0.4 units is 12.8 pixels, so the edge sample 10 pixels from the centre is still inside the
    // pool, while (8, 8) is well outside it.
    light->radius = 0.4f;
    light->color = Color::FromHex(0xffd27a);
    engine.StepHeadless();
    const Rgba far = PixelAt(8, 8), centre = PixelAt(48, 32), edge = PixelAt(48 + 10, 32);
    EXPECT_NEAR(far[0], 0x24, 2);
    EXPECT_NEAR(far[2], 0x52, 2);
    EXPECT_GT(Brightness(centre), Brightness(edge));
    EXPECT_GT(Brightness(edge), Brightness(far));
    EXPECT_GT(centre[0], centre[2]) << "a warm lamp tints its pool";

    // With the light off, the lamp's pixel must match the plain darkness sampled earlier.
    light->SetEnabled(false);
    engine.StepHeadless();
    EXPECT_EQ(PixelAt(48, 32), far);
}

TEST_F(Effects, DarknessBoxLeavesTheRestOfTheFrameAlone) {
    AddCamera(Color::White());
    GameObject* box = engine.CreateGameObject("Darkness");
    box->transform().SetPosition({-0.5f, 0.0f});
    auto* darkness = box->AddComponent<DarknessLayer>();
    // Centred at x -0.5 and one unit wide, the box covers pixel columns 0 to 32, so column 54
    // keeps the white background.
    darkness->size = {1.0f, 2.0f};  // the left half of the view
    darkness->SetColor(Color::Black());
    engine.StepHeadless();
    EXPECT_EQ(PixelAt(10, 32), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(54, 32), (Rgba{255, 255, 255, 255}));
}

TEST_F(Effects, LocalLineFollowsItsObjectAndWorldLineStays) {
    AddCamera();
    GameObject* holder = engine.CreateGameObject("Route");
    auto* line = holder->AddComponent<LineRenderer>();
    line->points = {{-0.5f, 0.0f}, {0.5f, 0.0f}};
    // A quarter of a unit is 8 pixels, so rows 16 and 32 are far enough apart not to share the
    // line.
    line->width = 0.25f;
    line->SetColor(Color(0, 1, 0));
    holder->transform().SetPosition({0.0f, 0.5f});  // line along screen y = 16
    engine.StepHeadless();
    EXPECT_EQ(PixelAt(32, 16), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(32, 32), (Rgba{0, 0, 0, 255}));
    // The points stay the same; only the object's offset of half a unit stops being applied.
    line->useWorldSpace = true;  // now along y = 0, pixel row 32
    engine.StepHeadless();
    EXPECT_EQ(PixelAt(32, 32), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(32, 16), (Rgba{0, 0, 0, 255}));
}

// Draws its sprite a second time at a pose it remembers, half transparent: the shape of a trail.
class Echo : public Renderer {
public:
    // Has to be set before the next frame is drawn, as SubmitAt uses it without a check.
    SpriteRenderer* source = nullptr;
    Pose past;
    // Ignores the pose and override it is handed and forwards its own, so where the Echo object
    // stands has no effect.
    void SubmitAt(RenderContext& context, const Pose&, const DrawOverride&) const override {
        source->SubmitAt(context, past, {Color(1, 1, 1, 0.5f), -1});
    }
};

TEST_F(Effects, AnyRendererCanBeDrawnAgainAtAPastPoseWithATint) {
    AddCamera();
    GameObject* runner = engine.CreateGameObject("Runner");
    auto* sprite = runner->AddComponent<SpriteRenderer>();
    sprite->sprite = "white.png";
    sprite->size = {0.5f, 0.5f};
    sprite->SetColor(Color(1, 0, 0));
    runner->transform().SetPosition({0.5f, 0.0f});
    auto* echo = engine.CreateGameObject("Echo")->AddComponent<Echo>();
    echo->source = sprite;
    echo->past = {{-0.5f, 0.0f}, 0.0f, Vector2::One()};
    engine.StepHeadless();
    EXPECT_EQ(PixelAt(48, 32), (Rgba{255, 0, 0, 255}));
    const Rgba ghost = PixelAt(16, 32);
    // Half of full red over a black background is about 128.
    EXPECT_NEAR(ghost[0], 128, 2);
    EXPECT_EQ(ghost[1], 0);
}

TEST_F(Effects, ParticleBurstFallsFadesAndEndsTheSameWayEveryRun) {
    auto run = [&](uint32_t seed) {
        GameObject* object = engine.CreateGameObject("Burst");
        auto* burst = object->AddComponent<ParticleBurst>();
        burst->count = 40;
        burst->lifetime = 0.5f;
        burst->seed = seed;
        burst->destroyWhenDone = true;
        // The burst destroys its own object, so the handle is tested before every use of `burst`,
        // which is no longer valid once the object is gone.
        Ref<GameObject> handle(object);
        std::vector<size_t> alive;
        // Half a second is about 30 frames; the limit of 40 leaves room to spare and ends the loop
        // if the burst never finishes.
        for (int frame = 0; frame < 40 && handle; ++frame) {
            engine.StepHeadless();
            if (handle) alive.push_back(burst->aliveCount());
        }
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and this lambda
        // returns one.
        EXPECT_FALSE(handle) << "destroyed once every particle is gone";
        return alive;
    };
    const auto first = run(7);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), 40u);
    EXPECT_NEAR(static_cast<double>(first.size()), 30.0, 2.0) << "half a second of frames";
    // The second run starts later in the same engine, so equal counts also show that they don't
    // depend on when the burst begins.
    EXPECT_EQ(run(7), first);
}

}  // namespace
}  // namespace tikkel
