/*
 * Tests the level checker by breaking sound levels one way at a time. Two fixtures, an ordinary
 * night and a race, must pass without a problem; each case then alters a new copy and names a
 * piece of the message that the report must contain. Further problems in the same report are
 * allowed, since one change can upset several rules. The expected texts quote object ids and
 * positions from the fixtures, so changing a fixture means checking them again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LevelChecker.h"

namespace tikkel {
namespace {

// Takes two opposite corners and lists all four in order around the edge, as the outline of a wall
// or area.
std::vector<Vector2> Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Builds the outline from the centre: size 2 around (-15, 10) runs from (-16, 9) to (-14, 11).
// Moving the centre afterwards leaves the outline where it was.
LevelBox BoxAt(int id, Vector2 center, float size = 2.0f) {
    const float h = size / 2;
    return {id, "", center, {size, size}, 0.0f, Box(center.x - h, center.y - h, center.x + h, center.y + h)};
}

// A walled 40 x 30 floor with everything an ordinary night needs.
LevelDescription GoodLevel() {
    LevelDescription level;
    level.source = "good";
    level.width = 40;
    level.height = 30;
    level.viewRadius = 0.9f;
    // The origin is the middle of the map, so x runs from -20 to 20 and y from -15 to 15. The
    // walls are 1 thick and lie inside those limits.
    level.walls = {{1, Box(-20, -15, 20, -14)},
                   {2, Box(-20, 14, 20, 15)},
                   {3, Box(-20, -15, -19, 15)},
                   {4, Box(19, -15, 20, 15)}};
    level.start = {5, "start", {0, 0}};
    level.monsterSpawns = {{6, "", {15, 10}}};
    level.holePipes = {BoxAt(7, {-15, 10})};
    int id = 10;
    // Two points with fixed tasks, ids 10 and 11, and the three random ones after them, ids 12 to
    // 14, make up the five that the task night asks for.
    for (MissionIngameName name : {MissionIngameName::UploadFile, MissionIngameName::Beverage}) {
        LevelMission m;
        m.box = BoxAt(id, {static_cast<float>(id - 20), -10}, 3);
        m.missionIngameName = name;
        level.missions.push_back(m);
        ++id;
    }
    for (int i = 0; i < 3; ++i) {
        LevelMission m;
        m.box = BoxAt(id, {static_cast<float>(5 * i), 8}, 3);
        m.randomMission = true;
        level.missions.push_back(m);
        ++id;
    }
    return level;
}

// Starts from the ordinary level and keeps its walls, start and hole pipe, but swaps the missions
// for rooms, doors, checkpoints and an exit.
LevelDescription RaceLevel() {
    LevelDescription level = GoodLevel();
    level.kind = LevelKind::Race;
    level.missions.clear();
    level.exit = BoxAt(40, {0, 12});
    // One monster at the centre of each of rooms 1 to 3, in that order: spawn point i belongs to
    // room i + 1.
    level.monsterSpawns = {{41, "", {-12, 5}}, {42, "", {0, 5}}, {43, "", {12, 5}}};
    // Room 0 around the start, rooms 1..3 side by side above it, each with its timed door.
    const Vector2 centers[] = {{0, -8}, {-12, 5}, {0, 5}, {12, 5}};
    for (int i = 0; i < 4; ++i) {
        LevelDoor door;
        door.box = BoxAt(50 + i, {-15.0f + 10.0f * static_cast<float>(i), -12});
        door.doorModeRun = true;
        level.doors.push_back(door);
        LevelRoom room;
        room.box = BoxAt(60 + i, centers[i], 8);
        room.index = i;
        // Ties the room to the door made in the same pass, ids 50 to 53.
        room.doorId = 50 + i;
        room.viewRadius = 0.9f;
        level.rooms.push_back(room);
    }
    int id = 70;
    for (const char* name : {"1", "2", "3", "finish"}) {
        // Ids 70 to 73 give x = -15, -5, 5 and 15. Checkpoints are told apart by name, so the
        // names matter more than the places.
        LevelCheckpoint c{BoxAt(id, {-15.0f + 10.0f * static_cast<float>(id - 70), 12})};
        c.box.name = name;
        level.checkpoints.push_back(c);
        ++id;
    }
    return level;
}

bool Mentions(const LevelReport& report, const std::string& text) {
    for (const std::string& p : report.problems)
        if (p.find(text) != std::string::npos) return true;
    return false;
}

// Puts one problem on each line, so a failed test shows the full report.
std::string All(const LevelReport& report) {
    std::string out;
    for (const std::string& p : report.problems) out += p + "\n";
    return out;
}

// If a fixture had a fault of its own, the cases below could find their text for the wrong reason,
// so both must come out clean here.
TEST(LevelChecker, TheFixturesPass) {
    const LevelReport ordinary = LevelChecker::Check(GoodLevel());
    EXPECT_TRUE(ordinary.ok()) << All(ordinary);
    EXPECT_GE(ordinary.keyCandidates, 10);
    const LevelReport race = LevelChecker::Check(RaceLevel());
    EXPECT_TRUE(race.ok()) << All(race);
}

TEST(LevelChecker, FindsWhatANightCannotPlayOn) {
    struct Case {
        const char* what;
        // A function rather than a finished level, so that each case builds its own and no change
        // reaches the next.
        std::function<LevelDescription()> make;
        const char* expected;
    } cases[] = {
        {"a sealed room",
         [] {
             auto l = GoodLevel();
             // The four walls close around the floor from (9, -11) to (17, -5), leaving no gap to
             // walk through.
             l.walls.push_back({90, Box(8, -12, 18, -11)});
             l.walls.push_back({91, Box(8, -5, 18, -4)});
             l.walls.push_back({92, Box(8, -12, 9, -4)});
             l.walls.push_back({93, Box(17, -12, 18, -4)});
             return l;
         },
         "free cells cannot be reached from the start"},
        {"a mission point whose working spot is outside it",
         [] {
             auto l = GoodLevel();
             // Mission 10 is 3 wide around (-10, -10), so its area ends at x = -8.5 and y = -8.5,
             // well short of the origin.
             l.missions[0].moveToTarget = Vector2{0, 0};
             return l;
         },
         "Mission (object 10): its moveToTarget (0, 0) lies outside its area"},
        {"a spawn point in a wall",
         [] {
             auto l = GoodLevel();
             // The right wall covers x from 19 to 20, so 19.5 is in the middle of it.
             l.monsterSpawns[0].position = {19.5f, 0};
             return l;
         },
         "MonsterSpawn (object 6) at (19.5, 0) is inside a wall"},
        {"a wall under the start",
         [] {
             auto l = GoodLevel();
             // The start at (0, 0) stays clear, as the wall only reaches from y = -3.5 to -2; what
             // it blocks is the ground nearby where characters are placed.
             l.walls.push_back({90, Box(-3, -3.5f, 3, -2)});
             return l;
         },
         "characters spawn inside a wall"},
        {"eight mission points",
         [] {
             auto l = GoodLevel();
             // Three copies on top of the five points make eight, one over the limit.
             for (int i = 0; i < 3; ++i) {
                 auto m = l.missions.back();
                 m.box.center.x -= 12;
                 l.missions.push_back(m);
             }
             return l;
         },
         "8 mission points, at most 7"},
        {"four mission points",
         [] {
             auto l = GoodLevel();
             l.missions.pop_back();
             return l;
         },
         "the task night needs 5"},
        {"a task used twice",
         [] {
             auto l = GoodLevel();
             // Point 0 already has UploadFile, so this makes the second.
             l.missions[1].missionIngameName = MissionIngameName::UploadFile;
             return l;
         },
         "task UploadFile is used twice"},
        {"a fixed task the draw may repeat",
         [] {
             auto l = GoodLevel();
             // Wiring is among the tasks that random points can draw, so a fixed point holding it
             // could lead to the same task twice.
             l.missions[1].missionIngameName = MissionIngameName::Wiring;
             return l;
         },
         "may also be drawn"},
        {"no room for the keys",
         [] {
             auto l = GoodLevel();
             // The map shrinks to -7 to 7 on both axes, so the spawn point and hole pipe are moved
             // to stay inside it. With no missions or machines the report may hold other problems
             // too; only the one about keys is looked for.
             l.width = 14;
             l.height = 14;
             l.walls.clear();
             l.monsterSpawns[0].position = {5, 5};
             l.holePipes[0].center = {-5, 5};
             l.missions.clear();
             l.kind = LevelKind::Train;
             return l;
         },
         "key positions are needed"},
        {"a door nobody can open",
         [] {
             auto l = GoodLevel();
             LevelDoor d;
             d.box = BoxAt(80, {5, 5});
             l.doors.push_back(d);
             return l;
         },
         "Door (object 80) has no switch"},
        {"a train level without machines",
         [] {
             auto l = GoodLevel();
             l.kind = LevelKind::Train;
             return l;
         },
         "0 machines, the train night needs 3"},
        {"a hole pipe outside",
         [] {
             auto l = GoodLevel();
             // The map ends at x = 20.
             l.holePipes[0].center = {30, 0};
             return l;
         },
         "HolePipe (object 7) at (30, 0) lies outside the map"},
        {"a race without checkpoint 3",
         [] {
             auto l = RaceLevel();
             // Index 2 holds the checkpoint named "3"; the one named "finish" moves down into its
             // place.
             l.checkpoints.erase(l.checkpoints.begin() + 2);
             return l;
         },
         "0 checkpoints named 3"},
        {"a race with two rooms 1",
         [] {
             auto l = RaceLevel();
             // Room 2 takes the index of room 1, which also leaves no room with index 2.
             l.rooms[2].index = 1;
             return l;
         },
         "2 rooms with index 1"},
        {"a race monster outside its room",
         [] {
             auto l = RaceLevel();
             // Spawn points count from 0 and their rooms from 1, so point 1 is expected in room 2,
             // which spans x from -4 to 4 and y from 1 to 9.
             l.monsterSpawns[1].position = {-12, -8};
             return l;
         },
         "monster spawn point 1 is not inside room 2"},
        {"a room with more coins than points",
         [] {
             auto l = RaceLevel();
             // A room of 8 x 8 has too few walking points to hold this many coins.
             l.rooms[1].totalCoinRoom = 99;
             return l;
         },
         "walking points for 99 coins"},
    };
    for (const Case& c : cases) {
        const LevelReport report = LevelChecker::Check(c.make());
        // A failure does not stop the loop, so one run shows every case whose text is missing.
        EXPECT_TRUE(Mentions(report, c.expected)) << c.what << ":\n" << All(report);
    }
}

}  // namespace
}  // namespace tikkel
