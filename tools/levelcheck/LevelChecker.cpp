/*
 * Tests a level description against what its nights need and gathers every problem as a line of
 * text instead of stopping at the first. A Checker is made for one level, builds the walkable
 * area, floods it from the player's spawn and then runs its checks, with extra ones for train and
 * race levels. The later checks lean on that flood and on the free cells stored in the report, so
 * their order matters. The report also carries figures for the summary line and the cells for the
 * overview picture.
 */
#include "LevelChecker.h"

#include <algorithm>
#include <set>

#include "WalkableArea.h"
#include "data/GameData.h"
#include "engine/system/Format.h"
#include "engine/system/Random.h"
#include "match/level/LevelGrid.h"
#include "match/level/LevelSanity.h"
#include "match/level/SpacedPositions.h"

namespace tikkel {

namespace {

// Taken from the size of the random task list, so a longer list also allows more mission points.
constexpr int kMaxMissionPoints = static_cast<int>(GameData::MissionRandom.size());
constexpr int kMissionsForTaskNight = 5;   // the task night needs 5 finished mini-tasks
constexpr int kMachinesForTrainNight = 3;  // 9 hits, 3 per machine
constexpr int kRaceRooms = 4;
// A fixed seed makes the trial draw of the keys repeatable for the same level.
constexpr uint64_t kCheckSeed = 7;

// A fixed point must not offer a task the level may also hand out at random.
bool IsRandomTask(MissionIngameName name) {
    const auto& list = GameData::MissionRandom;
    return std::find(list.begin(), list.end(), static_cast<int32_t>(name)) != list.end();
}

std::string At(Vector2 p) {
    return Format("({0}, {1})", p.x, p.y);
}

class Checker {
public:
    // The level is held by reference and must outlive the checker.
    explicit Checker(const LevelDescription& level) : level_(level), area_(level) {}

    // CheckStart comes first because it floods the area; before that no point counts as reachable.
    // CheckKeys has to run before CheckConnected, which walks the free cells it stores. The report
    // is moved out at the end, so a Checker serves for one Run.
    LevelReport Run() {
        CheckStart();
        CheckPlacements();
        CheckMissions();
        CheckKeys();
        CheckDoors();
        if (level_.kind == LevelKind::Train) CheckTrain();
        if (level_.kind == LevelKind::Race) CheckRace();
        CheckConnected();
        report_.walkableNodes = area_.walkableCount();
        report_.reachedNodes = area_.reachedCount();
        return std::move(report_);
    }

private:
    const LevelDescription& level_;
    WalkableArea area_;
    LevelReport report_;

    // Returns nothing, which lets Place report and leave in a single return statement.
    template <class... Args>
    void Problem(std::string_view text, const Args&... args) {
        report_.problems.push_back(Format(text, args...));
    }

    bool Inside(Vector2 p) const { return LevelSanity::Inside(level_, p); }
    // Something characters spawn at or walk to: inside the map, clear of walls, reachable from the start.
    void Place(const char* kind, int id, Vector2 p, bool mustStandOn = true) {
        // The tests go from coarse to fine and stop at the first failure, so a point outside the
        // map is not also reported as unreachable.
        if (!Inside(p)) return Problem("{0} (object {1}) at {2} lies outside the map", kind, id, At(p));
        if (mustStandOn && !area_.IsWalkable(p))
            return Problem("{0} (object {1}) at {2} is inside a wall", kind, id, At(p));
        // IsReachable also accepts a reached neighbour node, so an object standing against a wall
        // passes when the floor beside it can be reached.
        if (!area_.IsReachable(p))
            Problem("{0} (object {1}) at {2} cannot be reached from the start", kind, id, At(p));
    }

    void CheckStart() {
        const Vector2 s = level_.start.position;
        // The player appears 3 below the start, the bots in a row 2.5 below it.
        const Vector2 player = s + Vector2{0.0f, -3.0f};
        // The flood starts where the player appears, not at the start object, and every later
        // reachability test depends on it.
        area_.FloodFrom(player);
        // The start itself may be blocked; it has to lie inside the map and next to reached floor.
        Place("Start", level_.start.id, s, false);
        // With the start at (0, 5) these are (0, 2) for the player and (-1.5, 2.5) and (1.5, 2.5)
        // for the bots.
        for (const Vector2 p : {player, s + Vector2{-1.5f, -2.5f}, s + Vector2{1.5f, -2.5f}})
            if (!area_.IsWalkable(p)) Problem("characters spawn inside a wall at {0} below the start", At(p));
    }

    void CheckPlacements() {
        // The race needs three because spawn points 0 to 2 belong to rooms 1 to 3; see CheckRace.
        const size_t minSpawns = level_.kind == LevelKind::Race ? 3 : 1;
        if (level_.monsterSpawns.size() < minSpawns)
            Problem("{0} monster spawn points, {1} needed", level_.monsterSpawns.size(), minSpawns);
        for (const LevelPoint& p : level_.monsterSpawns) Place("MonsterSpawn", p.id, p.position);
        if (level_.holePipes.empty()) Problem("no hole pipe");
        for (const LevelBox& b : level_.holePipes) Place("HolePipe", b.id, b.center);
        // A cabinet's centre may be blocked, so reached floor next to it is enough.
        for (const LevelBox& b : level_.cabinets) Place("Cabinet", b.id, b.center, false);
        for (const LevelPoint& p : level_.machines) Place("Machine", p.id, p.position);
        // Trains are tested for lying inside the map alone, not for standing room or reach.
        for (const LevelBox& b : level_.trains)
            if (!Inside(b.center)) Problem("Train (object {0}) lies outside the map", b.id);
        if (level_.exit) Place("Exit", level_.exit->id, level_.exit->center);
        for (const LevelCheckpoint& c : level_.checkpoints) Place("Checkpoint", c.box.id, c.box.center);
    }

    void CheckMissions() {
        if (static_cast<int>(level_.missions.size()) > kMaxMissionPoints)
            Problem("{0} mission points, at most {1}", level_.missions.size(), kMaxMissionPoints);
        if (level_.kind == LevelKind::Ordinary &&
            static_cast<int>(level_.missions.size()) < kMissionsForTaskNight)
            Problem("{0} mission points, the task night needs {1}", level_.missions.size(),
                    kMissionsForTaskNight);
        // A clash between fixed and random tasks can arise only if at least one point draws its
        // task at random.
        const bool anyRandom = std::any_of(level_.missions.begin(), level_.missions.end(),
                                           [](const LevelMission& m) { return m.randomMission; });
        std::set<MissionIngameName> fixed;
        for (const LevelMission& m : level_.missions) {
            Place("Mission", m.box.id, m.box.center);
            if (m.moveToTarget && !LevelSanity::InsideBox(m.box, *m.moveToTarget))
                Problem("Mission (object {0}): its moveToTarget {1} lies outside its area", m.box.id,
                        At(*m.moveToTarget));
            // Random points have no task of their own to compare, so the two tests below concern
            // fixed points.
            if (m.randomMission) continue;
            // insert reports false when the task is already in the set, so the second point using
            // it is the one named.
            if (!fixed.insert(m.missionIngameName).second)
                Problem("Mission (object {0}): task {1} is used twice", m.box.id,
                        ToString(m.missionIngameName));
            if (anyRandom && IsRandomTask(m.missionIngameName))
                Problem("Mission (object {0}): task {1} may also be drawn for a random point", m.box.id,
                        ToString(m.missionIngameName));
        }
    }

    void CheckKeys() {
        // Kept in the report because CheckConnected and the overview picture use the same cells.
        report_.freeCells = LevelGrid::FreeCells(level_);
        const auto candidates = SpacedPositions::KeyCandidates(report_.freeCells, level_.start.position);
        report_.keyCandidates = static_cast<int>(candidates.size());
        // Cells lie a whole cell apart, so any ten distinct candidates are spaced widely enough.
        if (report_.keyCandidates < SpacedPositions::kKeyCount)
            Problem(
                "only {0} free cells lie more than {1} units from the start; {2} key positions are needed",
                report_.keyCandidates, SpacedPositions::kMinStartDistance, SpacedPositions::kKeyCount);
        // Reseeds the shared generator, so random numbers drawn after a check follow from this
        // seed. The drawn keys are dropped; what counts is whether a draw succeeds.
        Random::Seed(kCheckSeed);
        std::string error;
        if (!SpacedPositions::DrawKeys(report_.freeCells, level_.start.position, error))
            Problem("key draw: {0}", error);
    }

    void CheckDoors() {
        for (const LevelDoor& door : level_.doors) {
            if (!Inside(door.box.center)) Problem("Door (object {0}) lies outside the map", door.box.id);
            // A door that runs on a timer needs no switch; any other door without one could not be
            // opened.
            if (!door.doorModeRun && door.switches.empty())
                Problem("Door (object {0}) has no switch and does not open on a timer", door.box.id);
            for (const LevelPoint& s : door.switches)
                if (!Inside(s.position)) Problem("DoorSwitch (object {0}) lies outside the map", s.id);
        }
    }

    void CheckTrain() {
        if (level_.machines.size() != kMachinesForTrainNight)
            Problem("{0} machines, the train night needs {1}", level_.machines.size(),
                    kMachinesForTrainNight);
        if (level_.trains.empty()) Problem("no Train");
        if (!level_.exit) Problem("no Exit");
    }

    void CheckRace() {
        if (!level_.exit) Problem("no Exit (the race's end target)");
        // Indices 0 to 3 must each occur exactly once: a missing room shows up as count 0, a
        // doubled one as count 2.
        for (int index = 0; index < kRaceRooms; ++index) {
            const auto count = std::count_if(level_.rooms.begin(), level_.rooms.end(),
                                             [&](const LevelRoom& r) { return r.index == index; });
            if (count != 1) Problem("{0} rooms with index {1}, one needed", count, index);
        }
        for (const LevelRoom& room : level_.rooms) {
            const auto points = LevelGrid::RoomPoints(level_, room);
            // An empty room that should hold coins gets the next message as well, since 0 points
            // are fewer than its coins.
            if (points.empty()) Problem("Room (object {0}) has no free walking point", room.box.id);
            // Walking points lie a cell apart, so the coins fit when there are enough points.
            if (static_cast<int>(points.size()) < room.totalCoinRoom)
                Problem("Room (object {0}) has {1} walking points for {2} coins", room.box.id, points.size(),
                        room.totalCoinRoom);
            else if (std::string error; !SpacedPositions::DrawCoins(points, room.totalCoinRoom, error))
                Problem("Room (object {0}) coin draw: {1}", room.box.id, error);
            for (const Vector2& p : points)
                if (!area_.IsReachable(p)) {
                    // One point is enough to show the fault, so each room reports at most one
                    // unreachable point.
                    Problem("Room (object {0}): walking point {1} cannot be reached", room.box.id, At(p));
                    break;
                }
            // A doorId of 0 stands for no door.
            if (room.doorId == 0) Problem("Room (object {0}) has no door leading on", room.box.id);
        }
        for (const char* name : {"1", "2", "3", "finish"}) {
            const auto count = std::count_if(level_.checkpoints.begin(), level_.checkpoints.end(),
                                             [&](const LevelCheckpoint& c) { return c.box.name == name; });
            if (count != 1) Problem("{0} checkpoints named {1}, one needed", count, name);
        }
        // Monster kind k patrols room k and, on the race night, starts at spawn point k - 1.
        for (int k = 1; k <= 3 && k <= static_cast<int>(level_.monsterSpawns.size()); ++k) {
            // Too few spawn points were already reported by CheckPlacements, so the loop simply
            // ends early here.
            const Vector2 p = level_.monsterSpawns[static_cast<size_t>(k - 1)].position;
            const auto room = std::find_if(level_.rooms.begin(), level_.rooms.end(),
                                           [&](const LevelRoom& r) { return r.index == k; });
            // The missing room was already reported by the index count above.
            if (room == level_.rooms.end()) continue;
            // Compares the distance from the centre with half the size, along the map's axes. A
            // room at (10, 4) of size 8 by 6 takes a spawn at (13, 6), being 3 and 2 away, but not
            // one at (15, 6), which is 5 away across a half width of 4.
            const Vector2 half = room->box.size * 0.5f;
            const Vector2 d = p - room->box.center;
            if (std::abs(d.x) > half.x || std::abs(d.y) > half.y)
                Problem("monster spawn point {0} is not inside room {1}", k - 1, k);
        }
    }

    void CheckConnected() {
        int unreachable = 0;
        Vector2 first;
        // The counter goes up just for unreachable cells, and its old value 0 marks the first of
        // them. One message then covers all, rather than one per cell.
        for (const Vector2& cell : report_.freeCells)
            if (!area_.IsReachable(cell) && unreachable++ == 0) first = cell;
        if (unreachable > 0)
            Problem("{0} free cells cannot be reached from the start, the first at {1}", unreachable,
                    At(first));
    }
};

}  // namespace

std::string LevelReport::Summary(const LevelDescription& level) const {
    // Indexed by the enum's value, so the names must stay in the order of LevelKind, and a new
    // kind needs an entry here.
    static const char* kinds[] = {"ordinary", "train", "race"};
    return Format(
        "{0}x{1} {2}: {3} free cells, {4} key candidates, {5} missions, {6} holes, {7} cabinets, {8} doors, "
        "{9} monster spawns, {10} walkable nodes",
        level.width, level.height, kinds[static_cast<int>(level.kind)], freeCells.size(), keyCandidates,
        level.missions.size(), level.holePipes.size(), level.cabinets.size(), level.doors.size(),
        level.monsterSpawns.size(), walkableNodes);
}

// The temporary Checker lives until the report is returned, so the reference it holds to the level
// stays valid.
LevelReport LevelChecker::Check(const LevelDescription& level) {
    return Checker(level).Run();
}

}  // namespace tikkel
