/*
 * Checks the marker that points at a target outside the view, first as plain geometry and then in
 * a stepped headless engine. The parameterised cases call OffscreenPointer::Place directly with a
 * screen, a point and a fixed inset. The fixture's tests move a crate in world units, run a frame
 * through Put, and compare the pointer's visibility, place, angle and text with values worked out
 * from the camera's scale. The pointer is read only after a frame has run since the last change.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/OffscreenPointer.h"
#include "engine/ui/Text.h"

namespace tikkel {
namespace {

struct PlaceCase {
    const char* name;
    Vector2 screen;
    Vector2 point;  // screen pixels from the bottom-left corner
    bool offScreen;
    // Lies on the screen rectangle shrunk by the inset. It is left empty, like the angle, for
    // points on screen, where neither is compared.
    Vector2 position;
    // Degrees counterclockwise from the right: 90 is up, -90 is down, 180 is left.
    float angle;
    // GoogleTest finds this through argument-dependent lookup and prints the case's name in place
    // of its raw bytes.
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class PlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTest, SitsOnTheInsetEdgeFacingThePoint) {
    const PlaceCase& c = GetParam();
    // The expected place is where the line from the screen's centre to the point meets the inset
    // rectangle. For (2960, 2540) on 1920 x 1080 the offset is (2000, 2000) and the inset
    // half-size (860, 440), so the top is met first, at 440 / 2000 of the way: (1400, 980).
    const EdgePlacement placement = OffscreenPointer::Place({0, 0, c.screen.x, c.screen.y}, c.point, 100.0f);
    EXPECT_EQ(placement.offScreen, c.offScreen);
    if (!c.offScreen) return;
    EXPECT_NEAR(placement.position.x, c.position.x, 0.01f);
    EXPECT_NEAR(placement.position.y, c.position.y, 0.01f);
    EXPECT_NEAR(placement.angle, c.angle, 0.01f);
}

// Wide, old-television and phone-tall screens; points on, just off and far off every side.
INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceTest,
    ::testing::Values(PlaceCase{"OnScreen", {1920, 1080}, {1500, 200}, false, {}, 0},
                      PlaceCase{"InTheInsetBandStillOnScreen", {1920, 1080}, {1910, 540}, false, {}, 0},
                      PlaceCase{"JustPastTheRightEdge", {1920, 1080}, {1925, 540}, true, {1820, 540}, 0},
                      PlaceCase{"FarLeft", {1920, 1080}, {-4000, 540}, true, {100, 540}, 180},
                      PlaceCase{"Above", {1920, 1080}, {960, 3000}, true, {960, 980}, 90},
                      PlaceCase{"Below", {1920, 1080}, {960, -20}, true, {960, 100}, -90},
                      PlaceCase{"UpRightHitsTheTopFirst", {1920, 1080}, {2960, 2540}, true, {1400, 980}, 45},
                      PlaceCase{"DownLeftOnFourThree", {1024, 768}, {-488, -616}, true, {228, 100}, -135},
                      PlaceCase{"RightOnFourThree", {1024, 768}, {3000, 384}, true, {924, 384}, 0},
                      PlaceCase{
                          "PhoneRightHitsTheSide", {720, 1280}, {1360, 1240}, true, {620, 796}, 30.9638f},
                      PlaceCase{"PhoneFarBelow", {720, 1280}, {360, -5000}, true, {360, 100}, -90},
                      PlaceCase{"PhoneOnScreen", {720, 1280}, {700, 1270}, false, {}, 0}));

// A camera at the origin showing 5 units up and down, a player and a pointer to a crate.
class OffscreenPointerTest : public UiFixture {
protected:
    void SetUp() override {
        SetScreen({1280, 720});
        // 720 pixels over 10 units make 72 pixels a unit, so the view reaches 640 / 72 = 8.89
        // units to each side.
        engine.CreateGameObject("Camera")->AddComponent<Camera>()->orthographicSize = 5.0f;
        canvas = &UiFactory::CreateCanvas("Hud");
        pointer = &CreateOffscreenPointer(canvas->gameObject(), "CratePointer",
                                          {"art/dev/arrow.svg", "art/dev/crate.svg"});
        crate = engine.CreateGameObject("Crate");
        pointer->SetTarget(crate);
    }
    void Put(Vector2 world) {
        crate->transform().SetPosition(world);
        Frames(1);
    }
    // The pointer's centre in screen pixels, and how far in from the nearest edge it is.
    Vector2 OnScreen() const { return pointer->transform().position(); }
    // The inset is set in canvas units; the scale factor turns it into the screen pixels that
    // OnScreen gives.
    float Inset() const { return pointer->edgeInset * canvas->scaleFactor(); }

    Canvas* canvas = nullptr;
    OffscreenPointer* pointer = nullptr;
    GameObject* crate = nullptr;
};

TEST_F(OffscreenPointerTest, ShowsOnlyWhileTheTargetIsOutOfView) {
    Put({2, 1});
    EXPECT_FALSE(pointer->showing());
    EXPECT_FALSE(pointer->body->activeSelf());
    Put({20, 0});
    EXPECT_TRUE(pointer->showing());
    EXPECT_TRUE(pointer->body->activeSelf());
    // Only 6.4 pixels from the right edge and 7.2 from the top: being near an edge does not bring
    // the pointer up.
    Put({8.8f, 4.9f});  // the view reaches 8.89 units across and 5 up
    EXPECT_FALSE(pointer->showing());
    // The crate is still the pointer's target, so these frames run with a destroyed target.
    engine.Destroy(crate);
    Frames(2);
    EXPECT_FALSE(pointer->showing());
}

TEST_F(OffscreenPointerTest, KeepsToTheEdgeAndTurnsItsArrowToTheTarget) {
    // In the diagonal case the half-height of 360 runs out before the half-width of 640, so x
    // moves from the middle by the same 360 - Inset() as y.
    const struct {
        Vector2 world;
        Vector2 screen;  // 72 pixels to the unit, from the bottom-left corner
        float angle;
    } cases[] = {
        {{20, 0}, {1280 - Inset(), 360}, 0},
        {{-30, 0}, {Inset(), 360}, 180},
        {{0, -12}, {640, Inset()}, -90},
        {{10, 10}, {640 + (360 - Inset()), 720 - Inset()}, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "target at " << c.world.x << ", " << c.world.y);
        Put(c.world);
        ASSERT_TRUE(pointer->showing());
        EXPECT_NEAR(OnScreen().x, c.screen.x, 0.5f);
        EXPECT_NEAR(OnScreen().y, c.screen.y, 0.5f);
        EXPECT_NEAR(pointer->angle(), c.angle, 0.01f);
        EXPECT_NEAR(pointer->arrow->transform().rotation(), c.angle, 0.01f);
        // The arrow stands on the pointer's rim on the target's side.
        const Vector2 out = pointer->arrow->transform().position() - OnScreen();
        EXPECT_NEAR(std::atan2(out.y, out.x) * 57.29578f, c.angle, 0.01f);
    }
}

TEST_F(OffscreenPointerTest, PhoneTallScreenKeepsThePointerInside) {
    SetScreen({720, 1280});
    for (Vector2 world : {Vector2{30, 2}, Vector2{-30, -2}, Vector2{1, 40}, Vector2{-6, -40}}) {
        Put(world);
        ASSERT_TRUE(pointer->showing());
        EXPECT_GE(OnScreen().x, Inset() - 0.5f);
        EXPECT_LE(OnScreen().x, 720 - Inset() + 0.5f);
        EXPECT_GE(OnScreen().y, Inset() - 0.5f);
        EXPECT_LE(OnScreen().y, 1280 - Inset() + 0.5f);
    }
}

TEST_F(OffscreenPointerTest, StaysBelowTheStripKeptClearAtTheTop) {
    pointer->topReserve = 300.0f;
    // 300 canvas units are 200 pixels here, as 1280 x 720 is two thirds of the reference size.
    const float reserve = 300.0f * canvas->scaleFactor();
    Put({0, 40});
    ASSERT_TRUE(pointer->showing());
    EXPECT_NEAR(OnScreen().y, 720 - reserve - Inset(), 0.5f);
    Put({0, 4.9f});  // on screen, but under the strip
    EXPECT_TRUE(pointer->showing());
    Put({0, -12});
    EXPECT_NEAR(OnScreen().y, Inset(), 0.5f) << "the bottom edge is unchanged";
}

TEST_F(OffscreenPointerTest, TellsTheDistanceFromThePlayerInWholeUnits) {
    Put({20.4f, 0});
    EXPECT_EQ(pointer->distanceText->text, "20m");  // from the view's centre without a player
    GameObject* player = engine.CreateGameObject("Player");
    player->transform().SetPosition({8, 0});
    pointer->SetDistanceFrom(player);
    Frames(1);
    EXPECT_EQ(pointer->distanceText->text, "12m");
    pointer->distanceFormat = "{0} m away";
    // Moves the point aimed at to (20, 5), which is (12, 5) from the player and so 13 units away;
    // without the offset it would read 12.
    pointer->worldOffset = {0, 5};
    Put({20, 0});
    EXPECT_EQ(pointer->distanceText->text, "13 m away");
}

}  // namespace
}  // namespace tikkel
