/*
 * Checks the shipped rig and animator files against the names that the tests list. A rig goes from
 * its JSON file through LoadShipped, which turns each read error into a test failure, and is then
 * asked for animations, skins, events and bones by name, and its image paths are looked up on
 * disk. The last test loads animator controllers instead and matches triggers with the numbered
 * states they lead to. Nothing is stepped or drawn, so a failure here points at the asset data or
 * its readers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonJson.h"
#include "engine/system/FileSystem.h"

namespace tikkel {
namespace {

// Returns null when the file can't be read or the reader yields no rig, so callers assert on the
// result before they use it. EXPECT is used because GoogleTest's ASSERT macros return without a
// value and so don't compile in a function that returns one.
std::shared_ptr<SkeletonData> LoadShipped(const std::string& path) {
    const auto text = FileSystem::ReadAsset(path);
    EXPECT_TRUE(text) << path;
    if (!text) return nullptr;
    std::vector<std::string> errors;
    auto data = SkeletonJson::Read(*text, path, errors);
    // Each reader message becomes a failure of its own, even when a rig was returned beside it.
    for (const std::string& e : errors) ADD_FAILURE() << e;
    return data;
}

void ExpectAnimations(const SkeletonData& data, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const Animation* a = data.FindAnimation(name);
        EXPECT_TRUE(a) << data.name << " lacks \"" << name << "\"";
        // EXPECT_TRUE doesn't stop the loop, so one run lists each missing animation. The pointer
        // therefore has to be tested again before its duration is read.
        if (a) {
            EXPECT_GT(a->duration, 0.0f) << name;
        }
    }
}

// Every picture a rig names is in the assets folder.
void ExpectImagesExist(const SkeletonData& data) {
    // Image paths are joined straight to the assets root, so a rig's images have to carry their
    // folder in the path.
    const auto root = FileSystem::AssetsDirectory();
    for (const Skin& skin : data.skins)
        skin.ForEach([&](int, const RegionAttachment& a) {
            EXPECT_TRUE(std::filesystem::exists(root / a.image))
                << data.name << " " << skin.name() << ": " << a.image;
        });
}

TEST(RigAssets, TheTikkelRigHasEveryAnimationAndSkinTheGamePlays) {
    auto data = LoadShipped("rigs/tikkel.json");
    ASSERT_TRUE(data);
    std::vector<std::string> names{
        "idle",        "idle_tethrig", "idle_item",   "die",          "hit",      "attack",     "walk",
        "jump_up",     "jump_down",    "jump_up1",    "jump_down1",   "slide_in", "slide_loop", "slide_out",
        "caught",      "fall1",        "die_plushor", "die_spindla",  "fx",       "lose",       "caught_idle",
        "caught_run",  "stun",         "straw",       "straw_caught", "run",      "run2",       "run3",
        "run_tethrig", "run_tethrig2", "run_item",    "run_item2"};
    for (int i = 1; i <= 6; ++i) names.push_back("dance_" + std::to_string(i));
    ExpectAnimations(*data, names);
    // Stops the test here if the rig has no default skin, before the named skins are compared.
    ASSERT_TRUE(data->defaultSkin());
    // Player skins and bot looks each differ in what they show.
    std::set<std::string> looks;
    // Turns a skin into a text that can be compared: slot index, image and a weighted colour sum
    // for each attachment. The weights keep single channels apart, as pure red adds 1, green 2 and
    // blue 4. Alpha isn't part of the text, so skins that differ in alpha alone count as the same
    // look.
    const auto lookOf = [&](const Skin& skin) {
        std::string look;
        skin.ForEach([&](int slot, const RegionAttachment& a) {
            look += std::to_string(slot) + a.image +
                    std::to_string(a.color.r + a.color.g * 2 + a.color.b * 4) + ";";
        });
        return look;
    };
    // insert().second is false when the look is already in the set. The set is shared with the
    // loop below, so a B skin may not look like an A skin either.
    for (int i = 0; i < 27; ++i) {
        const Skin* skin = data->FindSkin("Char/B" + std::to_string(i));
        ASSERT_TRUE(skin) << "Char/B" << i;
        EXPECT_TRUE(looks.insert(lookOf(*skin)).second) << "Char/B" << i << " looks like another skin";
    }
    for (int i = 0; i < 9; ++i) {
        const Skin* skin = data->FindSkin("Char/A" + std::to_string(i));
        ASSERT_TRUE(skin) << "Char/A" << i;
        EXPECT_TRUE(looks.insert(lookOf(*skin)).second) << "Char/A" << i << " looks like another skin";
    }
    EXPECT_TRUE(data->FindSkin("Item/item1_0"));
    // The lookup gives an index, so 0 is a valid find and a negative number means the name is
    // missing.
    EXPECT_GE(data->FindEvent("footstep"), 0);
    for (const char* bone : {"hand_front", "hand_back"}) EXPECT_GE(data->FindBone(bone), 0) << bone;
    ExpectImagesExist(*data);
}

TEST(RigAssets, EachMonsterRigHasTheNightAndMenuAnimations) {
    // The three rigs are held to one list of names, so a name added below must exist in each of
    // them.
    for (const char* rig : {"rigs/plushor.json", "rigs/spindla.json", "rigs/cratto.json"}) {
        auto data = LoadShipped(rig);
        ASSERT_TRUE(data) << rig;
        ExpectAnimations(*data, {"idle", "walk", "run", "attack", "attack_miss", "scan", "idle_carry",
                                 "run_carry", "dance", "lose", "attack_moderun", "angry", "angry_loop"});
        EXPECT_TRUE(data->defaultSkin()) << rig;
        EXPECT_GE(data->FindEvent("l"), 0) << rig;
        EXPECT_GE(data->FindEvent("r"), 0) << rig;
        EXPECT_GE(data->FindBone("catch"), 0) << rig;
        ExpectImagesExist(*data);
    }
}

// The state machines the characters and monsters run: every trigger the game sets leads, from any
// state, to the state whose number its StartAnimEvent expects.
TEST(RigAssets, TheAnimatorsLeadEveryTriggerToItsNumberedState) {
    // Each trigger is paired with the eventValue its target state must carry. Renumbering a state
    // in the JSON file means changing its row here.
    const struct {
        const char* path;
        std::vector<std::pair<const char*, int>> triggers;
    } animators[] = {
        {"animators/character.json",
         {{"Idle", 0},
          {"Run", 1},
          {"Idle_carry", 2},
          {"Run_carry", 3},
          {"Dead", 4},
          {"Win", 5},
          {"Lose", 6},
          {"Caught_idle", 7},
          {"Caught_run", 8},
          {"Stunned", 9}}},
        {"animators/boss.json",
         {{"Idle", 0},
          {"Run", 1},
          {"Walk", 2},
          {"Attack_Slip", 3},
          {"Attack_Exactly", 4},
          {"Scan", 5},
          {"Idle_Carry", 6},
          {"Run_Carry", 7},
          {"Lose", 8},
          {"Win", 9}}},
    };
    for (const auto& a : animators) {
        auto controller = AnimatorController::Load(a.path);
        ASSERT_TRUE(controller) << a.path;
        // The machine has to start in a state numbered 0, the number that both tables give to
        // Idle.
        EXPECT_EQ(controller->states[controller->defaultState].eventValue, 0) << a.path;
        for (const auto& [trigger, value] : a.triggers) {
            const int parameter = controller->FindParameter(trigger);
            ASSERT_GE(parameter, 0) << a.path << " " << trigger;
            // A transition counts if it starts from any state, has this trigger as its sole
            // condition and ends in a state with the expected number. For "Scan" in the boss file
            // that means a target whose eventValue is 5. A second condition would let the trigger
            // be set without the state changing, so such a transition is not accepted.
            const auto leads = std::find_if(
                controller->transitions.begin(), controller->transitions.end(), [&](const auto& t) {
                    return t.from == AnimatorTransition::kAnyState && t.conditions.size() == 1 &&
                           t.conditions[0].parameter == parameter &&
                           controller->states[t.to].eventValue == value;
                });
            EXPECT_NE(leads, controller->transitions.end()) << a.path << " " << trigger;
        }
    }
}

}  // namespace
}  // namespace tikkel
