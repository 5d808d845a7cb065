/*
 * Loads a map in two stages: TiledReader turns a file or text into a TiledMap within the level
 * limits, and MapToLevel turns that into a LevelDescription. MapToLevel reads the header first,
 * since the later checks need the map's size and defaults, then walls and objects, converting
 * pixels to units centred on the map with y up. References between objects are collected on the
 * way and resolved last, by object id. The first failure stops the run, and the caller gets an
 * empty optional and the error text.
 */
#include "match/level/LevelLoader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/GameData.h"
#include "engine/system/FileSystem.h"
#include "engine/tiled/TiledReader.h"
#include "match/level/LevelLimits.h"

namespace tikkel {

namespace {

// Reads one map into a description; the first problem is kept with its place.
class MapToLevel {
public:
    MapToLevel(const TiledMap& map, const std::string& source) : map_(map) { level_.source = source; }

    // The order matters: ReadLayers uses the size and viewRadius set by ReadHeader, and
    // ResolveReferences needs the complete lists of doors and missions. The description is moved
    // out on success, so one instance serves one run.
    std::optional<LevelDescription> Run(std::string& error) {
        const bool ok = ReadHeader() && ReadLayers() && ResolveReferences();
        if (!ok) {
            error = error_;
            return std::nullopt;
        }
        return std::move(level_);
    }

private:
    // Held by reference, so the map must outlive this object; FromMap builds and runs it within a
    // single expression.
    const TiledMap& map_;
    LevelDescription level_;
    std::string error_;
    // Serves two checks: a second Start is refused when it is met, and a missing one after the
    // last layer.
    bool hasStart_ = false;
    // A point that names the object it belongs to (a switch its door, a working spot its mission).
    struct PendingRef {
        LevelPoint point;
        int targetId;
    };
    // Switches wait here because a switch may come before its door in the map.
    std::vector<PendingRef> switches_;
    std::vector<PendingRef> missionTargets_;  // MissionTarget points, by the mission they serve

    // Returns false in every case, so a caller can report and give up in one return statement. An
    // empty `where` leaves out the middle part of the message, as for faults of the map as a
    // whole.
    bool Fail(const std::string& where, const std::string& what) {
        error_ = level_.source + ": " + (where.empty() ? "" : where + ": ") + what;
        return false;
    }
    static std::string Where(const TiledObject& object) {
        return "object " + std::to_string(object.id) + (object.type.empty() ? "" : " (" + object.type + ")");
    }

    // Typed property access; an absent optional property keeps `out`.
    bool Prop(const TiledProperties& props, const std::string& where, const char* name,
              TiledPropertyType type, bool required, const TiledProperty*& found) {
        // Success has two forms: `found` points to a property of a fitting type, or it is null
        // because an optional property is absent. Callers therefore test the pointer before they
        // read it.
        found = props.Find(name);
        if (!found) return !required || Fail(where, std::string("property '") + name + "' is missing");
        // A whole number is accepted where a float is wanted. Float() then reads floatValue all
        // the same, so an Int property must carry its number there too.
        const bool numeric = type == TiledPropertyType::Float && found->type == TiledPropertyType::Int;
        if (found->type != type && !numeric)
            return Fail(where, std::string("property '") + name + "' has the wrong type");
        return true;
    }
    bool Float(const TiledProperties& props, const std::string& where, const char* name, float& out,
               bool required = false) {
        const TiledProperty* p = nullptr;
        if (!Prop(props, where, name, TiledPropertyType::Float, required, p)) return false;
        // Checked before the value is written, so a refused property leaves `out` as it was.
        if (p && !InRange(p->floatValue)) return OutOfRange(where, name);
        if (p) out = static_cast<float>(p->floatValue);
        return true;
    }
    bool Int(const TiledProperties& props, const std::string& where, const char* name, int& out,
             bool required = false) {
        const TiledProperty* p = nullptr;
        if (!Prop(props, where, name, TiledPropertyType::Int, required, p)) return false;
        // The range check comes before the cast: a magnitude of at most 1e6 fits an int, while a
        // larger stored value might not.
        if (p && !InRange(static_cast<double>(p->intValue))) return OutOfRange(where, name);
        if (p) out = static_cast<int>(p->intValue);
        return true;
    }
    bool Bool(const TiledProperties& props, const std::string& where, const char* name, bool& out) {
        const TiledProperty* p = nullptr;
        if (!Prop(props, where, name, TiledPropertyType::Bool, false, p)) return false;
        if (p) out = p->boolValue;
        return true;
    }
    bool String(const TiledProperties& props, const std::string& where, const char* name, std::string& out,
                bool required = false) {
        const TiledProperty* p = nullptr;
        if (!Prop(props, where, name, TiledPropertyType::String, required, p)) return false;
        if (p) out = p->text;
        return true;
    }
    bool ObjectRef(const TiledProperties& props, const std::string& where, const char* name, int& out,
                   bool required) {
        const TiledProperty* p = nullptr;
        if (!Prop(props, where, name, TiledPropertyType::Object, required, p)) return false;
        // Object ids share the limit of number properties, which keeps the cast below from losing
        // digits.
        if (p && !InRange(static_cast<double>(p->intValue))) return OutOfRange(where, name);
        if (p) out = static_cast<int>(p->intValue);
        return true;
    }
    // A NaN compares false and so counts as out of range, as does an infinity.
    static bool InRange(double value) { return std::fabs(value) <= LevelLimits::kMaxPropertyValue; }
    bool OutOfRange(const std::string& where, const char* name) {
        return Fail(where, std::string("property '") + name + "' is out of range");
    }

    // Every point of an object lies on the map or just beside it.
    bool OnMap(const std::string& where, const std::vector<Vector2>& points) {
        // World coordinates are centred on the map, so the limit is half a side plus the margin: a
        // map 56 wide allows x from -44 to 44.
        const float reachX = static_cast<float>(level_.width) / 2.0f + LevelLimits::kMaxReachOutside;
        const float reachY = static_cast<float>(level_.height) / 2.0f + LevelLimits::kMaxReachOutside;
        // The comparison is written as a negated "within", so that a NaN coordinate is refused
        // too; a plain "greater than" test would let it through.
        for (const Vector2& p : points)
            if (!(std::fabs(p.x) <= reachX && std::fabs(p.y) <= reachY))
                return Fail(where, "lies outside the map (at " + std::to_string(p.x) + ", " +
                                       std::to_string(p.y) + ")");
        return true;
    }

    // Moves the origin from the top left corner to the map's centre and turns y upwards. On a 56 x
    // 56 map with 32-pixel tiles, pixel (32, 64) becomes (1 - 28, 28 - 2) = (-27, 26).
    Vector2 ToWorld(float px, float py) const {
        return {px / static_cast<float>(map_.tileWidth) - static_cast<float>(map_.width) / 2.0f,
                static_cast<float>(map_.height) / 2.0f - py / static_cast<float>(map_.tileHeight)};
    }
    // A map-pixel offset from the object's anchor, turned clockwise on screen as the editor does.
    static Vector2 Turned(const TiledObject& o, float dx, float dy) {
        // With y pointing down, this ordinary rotation formula turns clockwise on screen: at 90
        // degrees the offset (1, 0) becomes (0, 1), from right to down.
        const float a = o.rotation * std::numbers::pi_v<float> / 180.0f;
        return {o.x + dx * std::cos(a) - dy * std::sin(a), o.y + dx * std::sin(a) + dy * std::cos(a)};
    }

    // Turns the four corners about the object's anchor in pixels and only then converts them to
    // units, so `corners` already includes the rotation, while `size` stays the unrotated extent.
    LevelBox Box(const TiledObject& o) const {
        LevelBox box;
        box.id = o.id;
        box.name = o.name;
        // Clockwise is positive in the map but negative once y points up, hence the sign change.
        box.rotation = -o.rotation;
        // A point object gets no extent: its four corners coincide at the anchor, and so does its
        // centre.
        const float w = o.shape == TiledShape::Point ? 0.0f : o.width;
        const float h = o.shape == TiledShape::Point ? 0.0f : o.height;
        // Screen order (0,0) (0,h) (w,h) (w,0) is counter-clockwise once y points up.
        for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, {0.0f, h}, {w, h}, {w, 0.0f}}) {
            const Vector2 p = Turned(o, dx, dy);
            box.corners.push_back(ToWorld(p.x, p.y));
        }
        // The anchor is a corner, not the middle, so the centre is the mean of the turned corners.
        // An unrotated object of 2 x 4 tiles at pixel (0, 0) of a 56 x 56 map has its centre at
        // (-27, 26).
        for (const Vector2& c : box.corners) box.center = box.center + c * 0.25f;
        box.size = {w / static_cast<float>(map_.tileWidth), h / static_cast<float>(map_.tileHeight)};
        return box;
    }
    // Takes the centre of the box, so an object drawn as a rectangle stands for its middle.
    LevelPoint Point(const TiledObject& o) const { return {o.id, o.name, Box(o).center}; }

    bool ReadHeader() {
        if (map_.orientation != "orthogonal") return Fail("", "the map must be orthogonal");
        // Rotation happens in pixels and the division by tile width and height follows, so unequal
        // sides would skew every rotated object.
        if (map_.tileWidth != map_.tileHeight) return Fail("", "tiles must be square (one tile is one unit)");
        // The reader has the same limit, but a map handed straight to FromMap has not passed
        // through it.
        if (map_.width > LevelLimits::kMaxSide || map_.height > LevelLimits::kMaxSide)
            return Fail("",
                        "the map is larger than " + std::to_string(LevelLimits::kMaxSide) + " units a side");
        // Set before any object is read, because OnMap measures against these two.
        level_.width = map_.width;
        level_.height = map_.height;
        std::string kind;
        if (!String(map_.properties, "map", "kind", kind, true)) return false;
        if (kind == "ordinary")
            level_.kind = LevelKind::Ordinary;
        else if (kind == "train")
            level_.kind = LevelKind::Train;
        else if (kind == "race")
            level_.kind = LevelKind::Race;
        else
            return Fail("map", "property 'kind' must be ordinary, train or race");
        // Both are optional: when absent, the description's own defaults stay and go through the
        // check below.
        if (!Float(map_.properties, "map", "viewRadius", level_.viewRadius) ||
            !Int(map_.properties, "map", "cellSize", level_.cellSize))
            return false;
        // cellSize is a divisor in LevelGrid::FreeCells, so 0 must be refused here. A viewRadius
        // of 0 is accepted.
        if (level_.cellSize <= 0 || level_.viewRadius < 0.0f)
            return Fail("map", "cellSize and viewRadius must be positive");
        return true;
    }

    bool ReadLayers() {
        bool ok = true;
        // The callback has no way to end the walk, so after a failure `ok` turns each later layer
        // into a no-op. Without that, reading would go on and a later failure could replace the
        // first error.
        map_.ForEachLayer([&](const TiledLayer& layer) {
            if (!ok) return;
            // Tiles count as walls just in a layer named "Walls"; other tile layers add nothing to
            // the level.
            if (layer.kind == TiledLayerKind::Tiles && layer.name == "Walls") ReadWallTiles(layer);
            if (layer.kind != TiledLayerKind::Objects) return;
            for (const TiledObject& object : layer.objects) {
                // Objects in the "Walls" layer may go untyped. Anywhere else an empty type ends in
                // the unknown type error.
                const std::string type = object.type.empty() && layer.name == "Walls" ? "Wall" : object.type;
                // The assignment inside the condition is intended: it carries the result to the
                // later layers and to the final return.
                if (!(ok = ReadObject(object, type))) return;
            }
        });
        return ok && (hasStart_ || Fail("", "there is no Start object"));
    }

    // Runs of solid tiles in a row make one wall each.
    void ReadWallTiles(const TiledLayer& layer) {
        // Passes the run through Box as a made-up object, so tile walls get the same conversion
        // and corner order as drawn ones. Their id is 0, as no map object stands behind them.
        const auto tileBox = [&](int column, int row, int length) {
            TiledObject o;
            o.x = static_cast<float>(column * map_.tileWidth);
            o.y = static_cast<float>(row * map_.tileHeight);
            o.width = static_cast<float>(length * map_.tileWidth);
            o.height = static_cast<float>(map_.tileHeight);
            return LevelWall{0, Box(o).corners};
        };
        // The row 0 1 1 0 1 gives two walls, one over columns 1 and 2 and one over column 4. Runs
        // are not joined across rows, so a block three rows high becomes three walls.
        for (int row = 0; row < layer.height; ++row)
            for (int column = 0; column < layer.width;) {
                int end = column;
                while (end < layer.width && layer.TileAt(end, row) != 0) ++end;
                if (end > column) level_.walls.push_back(tileBox(column, row, end - column));
                // The tile at `end` is either empty or past the row, so the scan resumes after it.
                column = end + 1;
            }
    }

    bool ReadObject(const TiledObject& o, const std::string& type) {
        const std::string where = Where(o);
        if (o.width < 0.0f || o.height < 0.0f) return Fail(where, "a size cannot be negative");
        // Done once for all kinds, before anything is stored. For a polygon this covers the anchor
        // box alone; its own points are checked when the wall is built.
        if (!OnMap(where, Box(o).corners)) return false;
        return ReadKind(o, type, where);
    }

    bool ReadKind(const TiledObject& o, const std::string& type, const std::string& where) {
        const auto& props = o.properties;
        if (type == "Wall") {
            if (o.shape == TiledShape::Polygon) {
                LevelWall wall{o.id, {}};
                // Polygon points are offsets from the anchor, so they are turned like box corners.
                // Flipping y reverses the winding, and walking backwards restores it: a polygon
                // drawn clockwise on screen comes out counter-clockwise, as Box corners do. The
                // opposite winding also passes, since LevelGeometry::Contains takes either.
                for (auto it = o.points.rbegin(); it != o.points.rend(); ++it) {
                    const Vector2 p = Turned(o, it->x, it->y);
                    wall.outline.push_back(ToWorld(p.x, p.y));
                }
                if (!OnMap(where, wall.outline)) return false;
                level_.walls.push_back(std::move(wall));
                return true;
            }
            if (o.shape != TiledShape::Rectangle)
                return Fail(where, "a wall must be a rectangle or a polygon");
            level_.walls.push_back({o.id, Box(o).corners});
            return true;
        }
        if (type == "Start") {
            if (hasStart_) return Fail(where, "a second Start object");
            hasStart_ = true;
            level_.start = Point(o);
            return true;
        }
        // push_back returns nothing, so the comma operator supplies the true that reports success.
        if (type == "MonsterSpawn") return level_.monsterSpawns.push_back(Point(o)), true;
        if (type == "Machine") return level_.machines.push_back(Point(o)), true;
        if (type == "Cabinet") return level_.cabinets.push_back(Box(o)), true;
        if (type == "HolePipe") return level_.holePipes.push_back(Box(o)), true;
        if (type == "Train") return level_.trains.push_back(Box(o)), true;
        if (type == "Exit") {
            // At most one Exit is allowed, but none is required: a level without it loads with
            // `exit` empty.
            if (level_.exit) return Fail(where, "a second Exit object");
            level_.exit = Box(o);
            return true;
        }
        if (type == "Checkpoint") {
            if (o.name != "1" && o.name != "2" && o.name != "3" && o.name != "finish")
                return Fail(where, "a checkpoint is named 1, 2, 3 or finish");
            level_.checkpoints.push_back(LevelCheckpoint{Box(o)});
            return true;
        }
        if (type == "Door") {
            LevelDoor door;
            door.box = Box(o);
            // Each of these is optional and keeps the LevelDoor default when absent; a present one
            // of the wrong type or range fails the map.
            if (!Bool(props, where, "isVertical", door.isVertical) ||
                !Bool(props, where, "doorModeRun", door.doorModeRun) ||
                !Float(props, where, "delayDoorOpenModeRun", door.delayDoorOpenModeRun) ||
                !Float(props, where, "delayDoorCloseModeRun", door.delayDoorCloseModeRun) ||
                !Float(props, where, "delayOnStart", door.delayOnStart))
                return false;
            // Applies to timed doors alone, and also to a default left in place, since it runs
            // after the properties are read.
            if (door.doorModeRun && door.delayDoorCloseModeRun < 2.0f)
                return Fail(where, "a timed door stays open at least the 2 s of its warning");
            level_.doors.push_back(std::move(door));
            return true;
        }
        if (type == "DoorSwitch") {
            int doorId = 0;
            // Just the id is known to be present and in range here; whether it names a door is
            // settled in ResolveReferences.
            if (!ObjectRef(props, where, "door", doorId, true)) return false;
            switches_.push_back({Point(o), doorId});
            return true;
        }
        if (type == "Mission") return ReadMission(o, where);
        if (type == "MissionTarget") {
            int missionId = 0;
            if (!ObjectRef(props, where, "mission", missionId, true)) return false;
            missionTargets_.push_back({Point(o), missionId});
            return true;
        }
        if (type == "Room") {
            LevelRoom room;
            room.box = Box(o);
            // The level's radius is the room's default. It must be set before the properties are
            // read, or it would overwrite the room's own viewRadius.
            room.viewRadius = level_.viewRadius;
            if (!Int(props, where, "index", room.index, true) ||
                !Bool(props, where, "isCheckPoint", room.isCheckPoint) ||
                !ObjectRef(props, where, "door", room.doorId, false) ||
                !Int(props, where, "totalCoinRoom", room.totalCoinRoom) ||
                !Int(props, where, "cellSize", room.cellSize) ||
                !Float(props, where, "viewRadius", room.viewRadius))
                return false;
            // The cell size divides the room's sides in LevelGrid::RoomPoints, so 0 is refused. A
            // room with 0 coins is accepted.
            if (room.cellSize <= 0 || room.totalCoinRoom < 0)
                return Fail(where, "cellSize and totalCoinRoom must be positive");
            level_.rooms.push_back(std::move(room));
            return true;
        }
        return Fail(where, "unknown object type '" + type + "'");
    }

    bool ReadMission(const TiledObject& o, const std::string& where) {
        LevelMission mission;
        mission.box = Box(o);
        std::string name;
        // The order of this chain matters: randomMission is read first, and its value decides
        // whether the name in the last call is required.
        if (!Bool(o.properties, where, "randomMission", mission.randomMission) ||
            !Bool(o.properties, where, "hide", mission.hide) ||
            !String(o.properties, where, "missionIngameName", name, !mission.randomMission))
            return false;
        // A random mission may still carry a name, and then it has to be a known one.
        if (!name.empty()) {
            const auto parsed = ParseMissionIngameName(name);
            if (!parsed) return Fail(where, "unknown missionIngameName '" + name + "'");
            mission.missionIngameName = *parsed;
        }
        // Needed besides the required flag: a name that is present but empty satisfies String(),
        // skips the parsing and would leave a fixed mission without a task.
        if (!mission.randomMission && mission.missionIngameName == MissionIngameName::None)
            return Fail(where, "a fixed mission point needs a missionIngameName");
        level_.missions.push_back(std::move(mission));
        return true;
    }

    // Runs when all layers are read, so the order of objects in the map does not matter. The
    // lookup goes by the id of the target's box, and an id that belongs to another kind of object
    // fails like an unknown one.
    bool ResolveReferences() {
        for (PendingRef& s : switches_) {
            auto door = std::find_if(level_.doors.begin(), level_.doors.end(),
                                     [&](const LevelDoor& d) { return d.box.id == s.targetId; });
            if (door == level_.doors.end())
                return Fail("object " + std::to_string(s.point.id) + " (DoorSwitch)",
                            "property 'door' names no Door (" + std::to_string(s.targetId) + ")");
            door->switches.push_back(s.point);
        }
        for (const PendingRef& t : missionTargets_) {
            auto mission = std::find_if(level_.missions.begin(), level_.missions.end(),
                                        [&](const LevelMission& m) { return m.box.id == t.targetId; });
            if (mission == level_.missions.end())
                return Fail("object " + std::to_string(t.point.id) + " (MissionTarget)",
                            "property 'mission' names no Mission (" + std::to_string(t.targetId) + ")");
            // Each mission holds one target: if two name the same mission, the one read later
            // replaces the earlier.
            mission->moveToTarget = t.point.position;
        }
        // A door is optional for a room, and doorId 0 stands for none. Rooms keep the id itself,
        // so it is only checked here.
        for (const LevelRoom& room : level_.rooms)
            if (room.doorId != 0 && !level_.FindDoor(room.doorId))
                return Fail("object " + std::to_string(room.box.id) + " (Room)",
                            "property 'door' names no Door (" + std::to_string(room.doorId) + ")");
        return true;
    }
};

}  // namespace

// "Levels/Level_3" loses its 7-character prefix and becomes levels/Level_3.tmj under the assets
// directory. A name without the prefix is used as it is.
std::string LevelLoader::ResourcePath(const std::string& resource) {
    std::string name = resource;
    if (name.rfind("Levels/", 0) == 0) name = name.substr(7);
    return (FileSystem::AssetsDirectory() / "levels" / (name + ".tmj")).string();
}

std::string LevelLoader::ResourceName(int number) {
    return "Levels/Level_" + std::to_string(number);
}

// Joins the three number lists and sorts them as numbers before making names, so Level_2 comes
// before Level_10. A number found in two lists would appear twice.
std::vector<std::string> LevelLoader::NightLevelResources() {
    std::vector<int32_t> numbers(GameData::LevelNormal.begin(), GameData::LevelNormal.end());
    numbers.insert(numbers.end(), GameData::LevelTrain.begin(), GameData::LevelTrain.end());
    numbers.insert(numbers.end(), GameData::LevelRun.begin(), GameData::LevelRun.end());
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::string> resources;
    for (int32_t number : numbers) resources.push_back(ResourceName(number));
    return resources;
}

std::optional<LevelDescription> LevelLoader::LoadResource(const std::string& resource, std::string& error) {
    return LoadFile(ResourcePath(resource), error);
}

// The path doubles as the source name, so errors from the conversion begin with it.
std::optional<LevelDescription> LevelLoader::LoadFile(const std::string& path, std::string& error) {
    const std::optional<TiledMap> map = TiledReader::ReadFile(path, error, LevelLimits::Reader());
    if (!map) return std::nullopt;
    return FromMap(*map, path, error);
}

std::optional<LevelDescription> LevelLoader::Parse(std::string_view text, const std::string& source,
                                                   std::string& error) {
    const std::optional<TiledMap> map = TiledReader::Parse(text, source, error, LevelLimits::Reader());
    if (!map) return std::nullopt;
    return FromMap(*map, source, error);
}

// The common end of all load paths. A caller that brings its own map skips the reader's limits,
// leaving the checks MapToLevel makes itself: map side, object positions and property values.
std::optional<LevelDescription> LevelLoader::FromMap(const TiledMap& map, const std::string& source,
                                                     std::string& error) {
    return MapToLevel(map, source).Run(error);
}

}  // namespace tikkel
