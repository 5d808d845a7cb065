#include <gtest/gtest.h>

#include "engine/pathfinding/PathAgent.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "match/world/ActivatedDoor.h"
#include "match/world/DoorObject.h"
#include "tests/match/world/WorldFixture.h"

namespace tikkel {
namespace {

class DoorObjectTest : public test::WorldFixture {
protected:
    DoorObject& Door() { return *FindObjectOfType<DoorObject>(); }
    ActivatedDoor& Switch() { return *FindObjectOfType<ActivatedDoor>(); }
};

// A hit opens a switch door for 5 s: its shape and the grid let walkers through, its switch turns red
// and cannot be hit again until the door has shut.
TEST_F(DoorObjectTest, ASwitchDoorOpensOnAHitAndShutsFiveSecondsLater) {
    StartNight(ModeGameType::Night1);
    DoorObject& door = Door();
    EXPECT_TRUE(door.opened);
    EXPECT_TRUE(door.myBox->enabled());
    EXPECT_FALSE(GridOpenAt(test::WorldFixture::kDoorCentre)) << "a shut door blocks the grid";

    Switch().Hit();
    Advance(0.5);
    EXPECT_FALSE(door.opened);
    EXPECT_FALSE(door.myBox->enabled());
    EXPECT_TRUE(GridOpenAt(test::WorldFixture::kDoorCentre));
    EXPECT_EQ(Switch().gameObject().tag(), "Untagged");
    EXPECT_NE(door.switchDoor.front()->color(), Color::White());

    Advance(3.0);
    Switch().Hit();  // untagged: no second cycle
    Advance(2.0);
    EXPECT_TRUE(door.opened) << "shut 5 s after the hit";
    Advance(0.4);
    EXPECT_TRUE(door.myBox->enabled());
    EXPECT_FALSE(GridOpenAt(test::WorldFixture::kDoorCentre));
    EXPECT_EQ(Switch().gameObject().tag(), "ItemActivated");
    EXPECT_EQ(door.switchDoor.front()->color(), Color::White());
}

// A door that shuts on the player in the doorway sets it down beside the leaf, on its nearer side.
TEST_F(DoorObjectTest, ADoorShuttingOnThePlayerSetsItDownOutside) {
    StartNight(ModeGameType::Night1);
    Switch().Hit();
    Advance(0.5);
    Place(Player(), {10.2f, -3.0f});  // in the open doorway, a little to the right
    Advance(5.0);
    ASSERT_TRUE(Door().opened);
    const Vector2 at = Player().transform().position();
    EXPECT_GE(at.x, 10.5f + 0.4f) << "outside the leaf, on the right";
    EXPECT_NEAR(at.y, -3.0f, 0.1f);
}

TEST_F(DoorObjectTest, ASwitchWaitsForTheNightToStart) {
    StartMatch(ModeGameType::Night1);
    Switch().Hit();
    Advance(1.0);
    EXPECT_TRUE(Door().opened) << "the side choice is still open";
    hud->StartCountdown();
    Advance(0.5);
    EXPECT_FALSE(Door().opened);
}

// Something walking the grid whose only way is through the door stands until the door opens, then
// goes through.
TEST_F(DoorObjectTest, AWalkerWhoseOnlyWayIsTheDoorGoesWhenItOpens) {
    StartNight(ModeGameType::Night1);
    GameObject* walker = CreateGameObject("Walker");
    walker->transform().SetPosition({6, -3});
    walker->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    walker->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    auto* agent = walker->AddComponent<PathAgent>();
    agent->repathInterval = 0.0f;
    agent->SetDestination({15, -3});
    Advance(1.0);
    EXPECT_LT(walker->transform().position().x, 9.5f) << "no way through the shut door";

    Switch().Hit();
    Advance(2.5);
    EXPECT_GT(walker->transform().position().x, 14.0f) << "through the open door";
}

// A timed door counts 05..01 while shut, opens, flashes its warning line six times in the last 2 s
// of its open time, shuts and starts over.
TEST_F(DoorObjectTest, ATimedDoorCountsDownOpensWarnsAndCyclesOnItsOwn) {
    description.doors.front().doorModeRun = true;
    description.doors.front().switches.clear();
    StartNight(ModeGameType::Night1);
    DoorObject& door = Door();
    ASSERT_TRUE(door.timeOpenTxt && door.line);
    std::vector<std::string> shown;
    int flashes = 0;
    float lastAlpha = 0.0f;
    bool openSeen = false;
    for (int frame = 0; frame < 60 * 11; ++frame) {
        engine.StepHeadless();
        const std::string& text = door.timeOpenTxt->text;
        if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        const float alpha = door.line->alpha();
        if (alpha >= 0.99f && lastAlpha < 0.99f) ++flashes;
        lastAlpha = alpha;
        if (!door.opened) openSeen = true;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"05", "04", "03", "02", "01", "05"}));
    EXPECT_TRUE(openSeen);
    EXPECT_EQ(flashes, 6);
    EXPECT_TRUE(door.opened) << "shut again and counting";
}

}  // namespace
}  // namespace tikkel
