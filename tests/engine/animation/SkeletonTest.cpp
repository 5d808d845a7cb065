/*
 * Tests the Skeleton on its own, without an engine or a renderer. The first test follows how
 * skins, mixed skins and single attachments decide the image in a slot. The second changes bone
 * values by hand and calls UpdateWorldTransform, which has to come before world positions or
 * visibility are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Skeleton.h"
#include "tests/engine/animation/RigFixture.h"

namespace tikkel {
namespace {

// The slot must exist in the rig, as its index is used without a check. An empty slot reads as
// "(none)".
std::string ImageIn(const Skeleton& skeleton, const char* slot) {
    const Slot& s = skeleton.slots()[skeleton.data().FindSlot(slot)];
    return s.attachment ? s.attachment->image : std::string("(none)");
}

TEST(Skeleton, MixedSkinsResolveAttachmentsInTheOrderTheyWereAdded) {
    auto data = test::SmallRig();
    Skeleton skeleton(data);
    EXPECT_EQ(ImageIn(skeleton, "body"), "art/body.svg");

    // The skin added last wins where both fill a slot. With "cap" then "red" the body comes from
    // "red", but the hat stays with "cap" because "red" has none.
    const struct {
        std::vector<const char*> skins;
        const char* body;
        const char* hat;
    } cases[] = {
        {{"red", "cap"}, "art/body_cap.svg", "art/cap.svg"},
        {{"cap", "red"}, "art/body_red.svg", "art/cap.svg"},
        {{"red"}, "art/body_red.svg", "art/hat.svg"},  // what no skin gives comes from the default skin
    };
    for (const auto& c : cases) {
        Skin mix("mix");
        for (const char* name : c.skins) mix.AddSkin(*data->FindSkin(name));
        skeleton.SetSkin(std::move(mix));
        EXPECT_EQ(ImageIn(skeleton, "body"), c.body);
        EXPECT_EQ(ImageIn(skeleton, "hat"), c.hat);
    }
    EXPECT_FALSE(skeleton.SetSkin("missing"));
    EXPECT_TRUE(skeleton.SetSkin("cap"));
    EXPECT_EQ(ImageIn(skeleton, "body"), "art/body_cap.svg");
    EXPECT_TRUE(skeleton.SetAttachment("hat", ""));
    EXPECT_EQ(ImageIn(skeleton, "hat"), "(none)");
    // The reset looks up the slot's setup attachment in the current skin, so the hat returns as
    // cap.svg and not as the default hat.svg.
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(ImageIn(skeleton, "hat"), "art/cap.svg");
}

TEST(Skeleton, ChildBonesFollowTheirParentsAndTheSkeletonScaleMirrors) {
    Skeleton skeleton(test::SmallRig());
    Bone& root = *skeleton.FindBone("root");
    root.rotation = 90.0f;
    // Stretches the root along its own y axis. The arm lies on the x axis, so its position must
    // not change.
    root.scaleY = 2.0f;
    skeleton.UpdateWorldTransform();
    const Bone& arm = *skeleton.FindBone("arm");
    // The arm sits 1 unit along the root's x axis, which now points up.
    EXPECT_NEAR(arm.worldX, 0.0f, 1e-5f);
    EXPECT_NEAR(arm.worldY, 1.0f, 1e-5f);
    skeleton.SetBonesToSetupPose();
    // The arm reference still points at the same bone, so it shows the mirrored position after the
    // next update.
    skeleton.scaleX = -1.0f;
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(arm.worldX, -1.0f, 1e-5f);
    const Vector2 tip = arm.LocalToWorld({1.0f, 0.0f});
    // The arm's 10 degree rotation makes its tip reach cos 10° ≈ 0.985 further along x, and
    // mirroring turns 1.985 into −1.985.
    EXPECT_NEAR(tip.x, -1.0f - std::cos(10.0f * 0.0174533f), 1e-4f);
    skeleton.FindBone("root")->visible = false;
    skeleton.UpdateWorldTransform();
    EXPECT_FALSE(arm.worldVisible);  // hiding a bone hides what hangs from it
}

}  // namespace
}  // namespace tikkel
