/*
 * Steps a player character through headless frames and checks walking, facing, the speed booster,
 * the protection after a revive and the hand tool's choice of target. Movement is asked for
 * through the fixture's Input system, either as a stick override or as a key, and the outcome is
 * read back from the rigid body, the skeleton and the character's own fields. Input shows its
 * effect only once frames are stepped, so a test sets something, steps, then looks. An override
 * stays in force until it is replaced or cleared with std::nullopt.
 */
#include <set>

#include "engine/animation/AfterimageTrail.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "match/actors/CharacterControl.h"
#include "match/ui/SingleJoystick.h"
#include "match/world/CabinetItem.h"
#include "tests/match/actors/CharacterFixture.h"
#include "tests/support/KeyTap.h"

namespace tikkel {
namespace {

using testing::CharacterFixture;

class PlayerControl : public CharacterFixture {
protected:
    // The knob is a child of the ring, and both exist before SingleJoystick is added to the ring.
    // The player gets the stick before its first frame is stepped.
    void SetUp() override {
        Canvas& canvas = UiFactory::CreateCanvas("Controls");
        Image& ring =
            UiFactory::CreatePanel("joystick", canvas.gameObject(), {200.0f, 200.0f}, Color::White());
        UiFactory::CreatePanel("knob", ring.gameObject(), {80.0f, 80.0f}, Color::White());
        stick = ring.gameObject().AddComponent<SingleJoystick>();
        player = Make<CharacterControl>("Player", {0.0f, 0.0f});
        player->SetJoystick(stick);
        Frames(2);
    }
    float X() const { return player->transform().position().x; }
    // Facing is the sign of the skeleton's horizontal scale: -1 after a walk to the left.
    float Facing() const { return player->ske_animation->skeleton()->scaleX; }

    SingleJoystick* stick = nullptr;
    CharacterControl* player = nullptr;
};

TEST_F(PlayerControl, StickAndKeysWalkEightUnitsASecondAndStopOnRelease) {
    const struct {
        const char* how;
        bool key;
    } cases[] = {{"stick", false}, {"keyboard", true}};
    for (const auto& c : cases) {
        // Both cases share one player, so it returns to the origin; otherwise the second walk
        // would add to the first 8 units.
        player->rb2D->SetPosition({0.0f, 0.0f});
        Frames(2);
        if (c.key)
            input->InjectKey("right", true);
        else
            input->SetStickOverride(Vector2{1.0f, 0.0f});
        Seconds(1.0);
        // One second is 60 frames, so X is the speed in units a second. The slack of 0.3 is worth
        // a little over two frames of walking.
        EXPECT_NEAR(X(), 8.0f, 0.3f) << c.how;
        EXPECT_EQ(player->stateAnim, STATE_ANIM_CHARACTER::RUN) << c.how;
        if (c.key)
            input->InjectKey("right", false);
        else
            input->SetStickOverride(std::nullopt);
        Frames(2);
        const float stopped = X();
        EXPECT_EQ(player->rb2D->velocity().x, 0.0f) << c.how;
        Seconds(0.5);
        EXPECT_NEAR(X(), stopped, 1e-3f) << c.how << ": no coasting";
        EXPECT_EQ(player->stateAnim, STATE_ANIM_CHARACTER::IDLE) << c.how;
    }
}

// Arrow taps quicker than a frame, at every phase of the frame against the physics step (six frames
// make five steps): each one moves the player, and it stops again.
TEST_F(PlayerControl, EveryQuickArrowTapMovesThePlayer) {
    for (int tap = 0; tap < 12; ++tap) {
        const float before = X();
        test::PushKeyTap(SDL_SCANCODE_RIGHT);
        Frames(4);
        EXPECT_GT(X(), before + 0.1f) << "tap " << tap;
        EXPECT_EQ(player->rb2D->velocity().x, 0.0f) << "tap " << tap;
        // Waiting 0, 1 or 2 extra frames makes the rounds 4, 5 and 6 frames long, so the taps
        // drift against the six-frame cycle.
        Frames(tap % 3);
    }
}

TEST_F(PlayerControl, TheSpeedBoosterRunsAtTwelveWithATrailOnlyWhileRunning) {
    auto* trail = player->gameObject().AddComponent<AfterimageTrail>();
    // Emission starts off, so the true seen later has to come from the boosted run.
    trail->SetEmitting(false);
    player->ghost = trail;
    player->Accelation_Skill();
    input->SetStickOverride(Vector2{1.0f, 0.0f});
    Seconds(1.0);
    EXPECT_NEAR(X(), 12.0f, 0.4f);
    EXPECT_TRUE(trail->emitting);
    input->SetStickOverride(std::nullopt);
    Frames(2);
    EXPECT_FALSE(trail->emitting);
}

TEST_F(PlayerControl, AnUpwardMoveKeepsTheLastFacing) {
    input->SetStickOverride(Vector2{-1.0f, 0.0f});
    Seconds(0.2);
    EXPECT_EQ(Facing(), -1.0f);
    input->SetStickOverride(Vector2{0.0f, 1.0f});
    Seconds(0.2);
    EXPECT_EQ(Facing(), -1.0f);
}

TEST_F(PlayerControl, AReviveHidesTheCharacterFromMonstersForFiveBlinkingSeconds) {
    GameObject* cabinetObject = Area("Cabinet", "Cabinet", {0.0f, 6.0f});
    auto* cabinet = cabinetObject->AddComponent<CabinetItem>();
    player->DeadState(BossType::None, nullptr);
    Frames(2);
    ASSERT_EQ(player->gameObject().layer(), MatchLayers::kDefault);
    player->Revive();
    Frames(2);
    EXPECT_FALSE(player->IsDead());
    EXPECT_TRUE(player->myBox->enabled());
    // Set by hand, since the player stays at the origin while the cabinet is at y = 6. The second
    // CabinetHide below relies on these same two values.
    player->isCabinetHide = true;
    player->cabinet_Item = cabinet;
    player->CabinetHide();
    EXPECT_TRUE(player->shadow->activeSelf()) << "no hiding while protected";

    std::set<float> alphas;
    // With the 2 frames after Revive this makes 282 frames, or 4.7 s. The later 0.6 s adds 36,
    // giving 318 frames or 5.3 s, so the protection has to end between the two.
    for (int frame = 0; frame < 280; ++frame) {  // 4.7 s
        Frames(1);
        alphas.insert(player->ske_animation->skeleton()->color.a);
        ASSERT_EQ(player->gameObject().layer(), MatchLayers::kDefault) << "frame " << frame;
    }
    EXPECT_EQ(alphas, (std::set<float>{0.6f, 1.0f}));
    Seconds(0.6);
    EXPECT_EQ(player->gameObject().layer(), MatchLayers::kPlayer);
    EXPECT_EQ(player->ske_animation->skeleton()->color.a, 1.0f);
    EXPECT_EQ(player->deadByBossType, BossType::None);
    player->CabinetHide();
    EXPECT_FALSE(player->shadow->activeSelf()) << "after the protection the cabinet works";
    EXPECT_EQ(player->gameObject().layer(), MatchLayers::kDefault);
}

TEST_F(PlayerControl, TheHandToolOffersTheNearestTargetInSightThatItCanTake) {
    GameObject* wall = engine.CreateGameObject("Wall");
    wall->SetLayer(MatchLayers::kWall);
    wall->transform().SetPosition({1.5f, 0.0f});
    // The wall covers x from 1.35 to 1.65 and y from -2 to 2. It cuts the line to the key at x =
    // 3, but not those to the key at x = -4 or the switch at y = 4.5. By distance the order is 3,
    // 4, 4.5.
    wall->AddComponent<BoxCollider2D>()->SetSize({0.3f, 4.0f});
    Area("BehindWall", "ItemPullDrag", {3.0f, 0.0f});
    GameObject* inSight = Area("InSight", "ItemPullDrag", {-4.0f, 0.0f});
    GameObject* doorSwitch = Area("Switch", "ItemActivated", {0.0f, 4.5f});
    // This is a bit mask, not a layer number, and kGoal is the layer that Area gives its objects.
    player->itemWinLayer = 1u << MatchLayers::kGoal;
    player->layerWall = MatchLayers::kWallMask;
    player->warningRed = engine.CreateGameObject("warningRed", &player->gameObject());
    player->warningBlue = engine.CreateGameObject("warningBlue", &player->gameObject());
    player->warningRed->SetActive(false);
    player->warningBlue->SetActive(false);
    Frames(3);
    EXPECT_EQ(player->targetAction.Get(), inSight) << "the nearer key is behind a wall";
    EXPECT_TRUE(player->warningRed->activeSelf());
    EXPECT_FALSE(player->warningBlue->activeSelf());

    player->currentBox = 1;  // hands full: keys are no longer offered, switches are
    Frames(2);
    EXPECT_EQ(player->targetAction.Get(), doorSwitch);
    EXPECT_TRUE(player->warningBlue->activeSelf());
    EXPECT_FALSE(player->warningRed->activeSelf());
}

}  // namespace
}  // namespace tikkel
