/*
 * Removes objects a night cannot use from a loaded level and returns one report for each. Every
 * list goes through the same filter with its own test, where a reason means removal. Door switches
 * are filtered before the doors, and rooms are adjusted last, as each step depends on the one
 * before. Walls, the start and the exit are left untouched.
 */
#include "match/level/LevelSanity.h"

#include <cmath>
#include <functional>

#include "match/level/LevelGeometry.h"

namespace tikkel {
namespace {

// Erases every element that `bad` reports on (it writes the reason), keeping the order of the rest.
template <class T>
void LeaveOut(std::vector<T>& list, std::vector<std::string>& reports, const std::string& source,
              const std::function<std::string(const T&)>& bad) {
    // An empty reason keeps the element. The predicate also writes the report, which works because
    // erase_if tests each element exactly once, so the reports follow the list's order.
    std::erase_if(list, [&](const T& item) {
        const std::string why = bad(item);
        if (why.empty()) return false;
        reports.push_back(source + ": " + why + "; the night is played without it");
        return true;
    });
}

std::string Outside(const LevelDescription& level, const char* kind, int id, Vector2 at) {
    if (LevelSanity::Inside(level, at)) return {};
    return std::string(kind) + " (object " + std::to_string(id) + ") lies outside the map";
}

}  // namespace

// The edge itself counts as inside: a map 57 wide accepts x up to 28.5. Unlike the loader's check,
// there is no margin.
bool LevelSanity::Inside(const LevelDescription& level, Vector2 p) {
    return std::abs(p.x) <= static_cast<float>(level.width) / 2.0f &&
           std::abs(p.y) <= static_cast<float>(level.height) / 2.0f;
}

bool LevelSanity::InsideBox(const LevelBox& box, Vector2 p) {
    // With fewer than three corners there is no area to test, so centre and size decide, and
    // rotation is ignored.
    if (box.corners.size() < 3) {
        const Vector2 d = p - box.center;
        return std::abs(d.x) <= box.size.x / 2.0f && std::abs(d.y) <= box.size.y / 2.0f;
    }
    // With radius 0 no squared distance can be smaller, so just the containment test counts.
    return LevelGeometry::CircleOverlaps(box.corners, p, 0.0f);
}

std::vector<std::string> LevelSanity::LeaveOutUnplayable(LevelDescription& level) {
    std::vector<std::string> reports;
    const std::string& source = level.source;
    using Box = LevelBox;
    using Point = LevelPoint;
    // The element type is spelled out because it cannot be deduced from a lambda passed as a
    // std::function.
    LeaveOut<Point>(level.monsterSpawns, reports, source,
                    [&](const Point& p) { return Outside(level, "MonsterSpawn", p.id, p.position); });
    LeaveOut<Point>(level.machines, reports, source,
                    [&](const Point& p) { return Outside(level, "Machine", p.id, p.position); });
    LeaveOut<Box>(level.cabinets, reports, source,
                  [&](const Box& b) { return Outside(level, "Cabinet", b.id, b.center); });
    LeaveOut<Box>(level.holePipes, reports, source,
                  [&](const Box& b) { return Outside(level, "HolePipe", b.id, b.center); });
    LeaveOut<Box>(level.trains, reports, source,
                  [&](const Box& b) { return Outside(level, "Train", b.id, b.center); });
    LeaveOut<LevelCheckpoint>(level.checkpoints, reports, source, [&](const LevelCheckpoint& c) {
        return Outside(level, "Checkpoint", c.box.id, c.box.center);
    });
    // The target is optional, and a mission without one is judged by its own position alone.
    LeaveOut<LevelMission>(level.missions, reports, source, [&](const LevelMission& m) {
        if (std::string why = Outside(level, "Mission", m.box.id, m.box.center); !why.empty()) return why;
        if (m.moveToTarget && !InsideBox(m.box, *m.moveToTarget))
            return "Mission (object " + std::to_string(m.box.id) +
                   "): its moveToTarget lies outside its area";
        return std::string();
    });
    // Must come before the doors are judged: a door whose only switch lies outside the map loses
    // it here and is then removed for having none, which gives two reports.
    for (LevelDoor& door : level.doors)
        LeaveOut<Point>(door.switches, reports, source,
                        [&](const Point& p) { return Outside(level, "DoorSwitch", p.id, p.position); });
    LeaveOut<LevelDoor>(level.doors, reports, source, [&](const LevelDoor& d) {
        if (std::string why = Outside(level, "Door", d.box.id, d.box.center); !why.empty()) return why;
        if (!d.doorModeRun && d.switches.empty())
            return "Door (object " + std::to_string(d.box.id) +
                   ") has no switch and does not open on a timer";
        return std::string();
    });
    // A room whose door was left out has no way on that can shut.
    for (LevelRoom& room : level.rooms)
        if (room.doorId != 0 && !level.FindDoor(room.doorId)) room.doorId = 0;
    return reports;
}

}  // namespace tikkel
