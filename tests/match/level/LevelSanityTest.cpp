/*
 * Checks the pass that drops objects a night cannot use, first on a bare level description and
 * then through a whole night. In the table each case spoils one object of a good level, runs the
 * pass, and looks at both the reports and what is left. The night test spoils the fixture's
 * description before the countdown starts and then counts what was built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "match/level/LevelSanity.h"
#include "tests/match/MatchFixture.h"

namespace tikkel {
namespace {

using test::FixtureBox;
using test::FixtureLevel;

// The report must begin with the level's name, while the text may stand anywhere after it.
bool Said(const std::vector<std::string>& reports, const std::string& text) {
    for (const std::string& report : reports)
        if (report.find("fixture: ") == 0 && report.find(text) != std::string::npos) return true;
    return false;
}

// Each kind of object a night cannot use is left out and reported with the file and its id; the rest
// of the level stays as it was.
TEST(LevelSanity, LeavesOutWhatANightCannotUseAndSaysWhy) {
    // The functions work as a pair: spoil breaks one object and gone confirms that it went and its
    // neighbours stayed. Removing mission 15, for example, must move mission 16 up to index 1.
    struct Case {
        const char* what;
        std::function<void(LevelDescription&)> spoil;
        const char* expected;
        std::function<bool(const LevelDescription&)> gone;
    } cases[] = {
        {"a mission point whose working spot is outside it",
         [](LevelDescription& l) {
             l.missions[1].moveToTarget = Vector2{0, 0};
         },
         "Mission (object 15): its moveToTarget lies outside its area",
         [](const LevelDescription& l) { return l.missions.size() == 2 && l.missions[1].box.id == 16; }},
        {"a door without a switch",
         [](LevelDescription& l) {
             // The door gets no switches and its timer mode is left at the default, so nothing
             // could open it.
             LevelDoor door;
             door.box = FixtureBox({10, -3}, {1, 3}, 30);
             l.doors = {door};
         },
         "Door (object 30) has no switch and does not open on a timer",
         [](const LevelDescription& l) { return l.doors.empty(); }},
        {"a hole pipe off the map",
         [](LevelDescription& l) {
             // The replacement keeps id 13, because the report is expected to name that id.
             l.holePipes[2] = FixtureBox({40, 0}, {2, 2}, 13);
         },
         "HolePipe (object 13) lies outside the map",
         [](const LevelDescription& l) { return l.holePipes.size() == 2; }},
        {"a machine off the map",
         [](LevelDescription& l) {
             l.machines[0].position = {0, -30};
         },
         "Machine (object 17) lies outside the map",
         [](const LevelDescription& l) { return l.machines.size() == 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelDescription level = FixtureLevel();
        c.spoil(level);
        // The pass edits the level in place, so gone has to look at it after this call.
        const std::vector<std::string> reports = LevelSanity::LeaveOutUnplayable(level);
        EXPECT_EQ(reports.size(), 1u);
        EXPECT_TRUE(Said(reports, c.expected)) << (reports.empty() ? "" : reports.front());
        EXPECT_TRUE(c.gone(level));
    }
    // An unspoiled level gives no reports, which shows that the single report in each case comes
    // from its own change.
    LevelDescription good = FixtureLevel();
    EXPECT_TRUE(LevelSanity::LeaveOutUnplayable(good).empty());
}

// A night on a level with such objects still starts, without them.
class LevelSanityNight : public test::MatchFixture {};

TEST_F(LevelSanityNight, TheNightStartsWithoutTheObjectsLeftOut) {
    // The description has to be changed before StartCountdown, as the night is built from it
    // there.
    description.missions[1].moveToTarget = Vector2{0, 0};
    LevelDoor stuck;
    stuck.box = FixtureBox({10, -3}, {1, 3}, 30);
    description.doors = {stuck};
    StartCountdown(ModeGameType::Night2);
    EXPECT_EQ(Level().listMissionIngame.size(), 2u);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Door").size(), 0u);
    EXPECT_GT(Level().listCharacter.size(), 1u) << "the actors arrived";
}

}  // namespace
}  // namespace tikkel
