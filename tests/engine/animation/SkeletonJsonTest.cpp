/*
 * Feeds JSON text to SkeletonJson::Read and checks what comes out of it. The first test goes
 * through a table of faulty rigs and compares the first error with the expected beginning. The
 * second reads a valid rig, checks how draw order offsets are resolved, and applies the animation
 * to a Skeleton before and at its key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonJson.h"

namespace tikkel {
namespace {

// A rig with one bone and one slot, with `extra` spliced into its members.
std::string Rig(const std::string& extra) {
    // The extra text goes in just before the closing brace, so it must begin with a comma unless
    // it is empty. It may repeat a key: the row with the slot colour "red" gives "slots" a second
    // time, and its expected error comes from that second list.
    return R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root"}])" + extra + "}";
}

TEST(SkeletonJson, BrokenRigsAreRefusedWithTheFileAndItemNamed) {
    // Each row breaks one thing. The expected text names the file, then the item, then the reason,
    // and may stop short of the full message.
    const struct {
        std::string json;
        const char* expected;
    } cases[] = {
        {"not json", "rig.json: file: not a JSON object"},
        {R"({"bones": []})", "rig.json: bones: the rig has no bones"},
        {R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "torso"}]})",
         "rig.json: bone \"arm\": parent \"torso\" is not a bone listed before it"},
        {R"({"bones": [{"name": "root"}, {"name": "loose"}]})",
         "rig.json: bone \"loose\": only the first bone"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "hat", "bone": "head"}]})",
         "rig.json: slot \"hat\": unknown bone \"head\""},
        {Rig(R"(, "skins": {"default": {"cape": {"cape": {"image": "cape.svg"}}}})"),
         "rig.json: skin \"default\": unknown slot \"cape\""},
        {Rig(R"(, "skins": {"default": {"body": {"body": {"width": 1}}}})"),
         "rig.json: skin \"default\" attachment \"body/body\": has no image"},
        {Rig(R"(, "slots": [{"name": "body", "bone": "root", "color": "red"}])"),
         "rig.json: slot \"body\": colour"},
        {Rig(R"(, "animations": {"run": {"bones": {"leg": {"rotate": [{"time": 0}]}}}})"),
         "rig.json: animation \"run\": unknown bone \"leg\""},
        {Rig(R"(, "animations": {"run": {"bones": {"root": {"rotate": [{"time": 0.5}, {"time": 0.2}]}}}})"),
         "rig.json: animation \"run\" bone \"root\" rotate: keys are not in time order"},
        {Rig(R"(, "animations": {"run": {"events": [{"time": 0, "name": "step"}]}})"),
         "rig.json: animation \"run\": unknown event \"step\""},
        {Rig(R"(, "animations": {"run": {"duration": 0.1, "slots": {"body": {"attachment": [{"time": 0.3}]}}}})"),
         "rig.json: animation \"run\": duration is shorter than its last key"},
        {Rig(R"(, "animations": {"run": {"bones": {"root": {"scale": [{"time": 0, "curve": "wobbly"}]}}}})"),
         "rig.json: animation \"run\" bone \"root\" scale: curve must be"},
        {Rig(R"(, "skins": [1, 2])"), "rig.json: file: \"skins\" must be an object"},
        {Rig(R"(, "skins": {"default": {"body": 5}})"), "rig.json: file: malformed"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        EXPECT_FALSE(SkeletonJson::Read(c.json, "rig.json", errors)) << c.json;
        // The next line reads the first error, so an empty list has to end the test here.
        ASSERT_FALSE(errors.empty()) << c.json;
        // rfind with position 0 can match at the start alone, which makes this a prefix test. It
        // looks at the first error, so a row must not cause another error that is reported
        // earlier.
        EXPECT_EQ(errors[0].rfind(c.expected, 0), 0u) << errors[0];
    }
}

TEST(SkeletonJson, DrawOrderKeysMoveSlotsByOffsets) {
    const std::string json = R"({"bones": [{"name": "root"}],
      "slots": [{"name": "a", "bone": "root"}, {"name": "b", "bone": "root"}, {"name": "c", "bone": "root"}],
      "animations": {"swap": {"drawOrder": [{"time": 0.5, "offsets": [{"slot": "c", "offset": -2}]}]}}})";
    std::vector<std::string> errors;
    auto data = SkeletonJson::Read(json, "order.json", errors);
    ASSERT_TRUE(data) << errors.front();
    const Animation* swap = data->FindAnimation("swap");
    // The order holds slot indices. Slot c has index 2 and moves by −2 to place 0, and a and b
    // fill the places left in their old order, which gives 2, 0, 1.
    EXPECT_EQ(swap->drawOrder[0].order, (std::vector<int>{2, 0, 1}));
    // The animation states no duration, so it lasts until its last key at 0.5 s.
    EXPECT_FLOAT_EQ(swap->duration, 0.5f);
    Skeleton skeleton(data);
    // At 0.2 s the first key hasn't been reached, so the slots keep their setup order.
    swap->Apply(skeleton, 0.2f, 1.0f);
    EXPECT_EQ(skeleton.drawOrder(), (std::vector<int>{0, 1, 2}));
    // A key takes effect at exactly its own time, not just after it.
    swap->Apply(skeleton, 0.5f, 1.0f);
    EXPECT_EQ(skeleton.drawOrder(), (std::vector<int>{2, 0, 1}));
}

}  // namespace
}  // namespace tikkel
