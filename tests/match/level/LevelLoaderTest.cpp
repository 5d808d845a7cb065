/*
 * Feeds map JSON to the level loader and checks both the level it builds and the errors it gives.
 * Most tests go through Load, which parses the text and converts the map without touching the
 * disk; the limit tests write a real file, and the last test loads the game's own levels. World
 * units are tiles, with the origin at the map's centre and y upwards, so expected positions come
 * from tile coordinates by shifting and flipping. Failures are checked by fragments of the
 * message, so the wording around them may change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "data/GameData.h"
#include "engine/tiled/TiledReader.h"
#include "match/level/LevelLoader.h"
#include "tests/match/level/LevelFixture.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

using test::LevelJson;
using test::Obj;
using test::Start;

// Both steps write to the same error string, so a caller can't tell from the empty result alone
// whether parsing or conversion refused the map; the message tells.
std::optional<LevelDescription> Load(const std::string& json, std::string& error) {
    const auto map = TiledReader::Parse(json, "fixture.tmj", error);
    if (!map) return std::nullopt;
    return LevelLoader::FromMap(*map, "fixture.tmj", error);
}

// On this 20 x 10 map, tile (x, y) lands at (x - 10, 5 - y), so the Start at tile (10, 5) is the
// world's origin.
TEST(LevelLoader, PlacesObjectsInWorldUnitsAboutTheMapCentre) {
    // Written out by hand because Obj has no parameter for rotation. Pixel (32, 16) is tile (2,
    // 1), or (-8, 4) in the world.
    const std::string rotated =
        R"({"id":3,"type":"Wall","x":32,"y":16,"width":32,"height":16,"rotation":90})";
    std::string error;
    const auto level = Load(LevelJson(Start() + "," + Obj(2, "Wall", 0, 0, 2, 1) + "," + rotated + "," +
                                      Obj(4, "HolePipe", 18, 8, 2, 2)),
                            error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->width, 20);
    EXPECT_EQ(level->height, 10);
    EXPECT_EQ(level->start.position, (Vector2{0.0f, 0.0f}));
    // The top-left tile row of the map is the top edge of the world, y upwards.
    const std::vector<Vector2>& wall = level->walls[0].outline;
    // An unturned box lists its top left corner first and its bottom right corner third, so these
    // two entries fix both its place and its size.
    ASSERT_EQ(wall.size(), 4u);
    EXPECT_EQ(wall[0], (Vector2{-10.0f, 5.0f}));
    EXPECT_EQ(wall[2], (Vector2{-8.0f, 4.0f}));
    // Turned a quarter clockwise about its top-left corner, the 2 x 1 box hangs down from (2, 1).
    const std::vector<Vector2>& turned = level->walls[1].outline;
    // The turned box must fill x from -9 to -8 and y from 2 to 4. The bounds are checked without
    // relying on corner order, and the small margin allows for rounding in the turn.
    for (const Vector2& corner : turned) {
        EXPECT_GE(corner.x, -9.0001f);
        EXPECT_LE(corner.x, -8.0f + 0.0001f);
        EXPECT_LE(corner.y, 4.0001f);
        EXPECT_GE(corner.y, 2.0f - 0.0001f);
    }
    // The object's position in the file is its top left corner, tile (18, 8); half its size
    // further on is tile (19, 9), which gives (9, -4).
    EXPECT_EQ(level->holePipes[0].center, (Vector2{9.0f, -4.0f}));
    EXPECT_EQ(level->holePipes[0].size, (Vector2{2.0f, 2.0f}));
}

// One map holds an object of each kind that a level lists, with links by object id between them.
// The two pipes are written with the lower id first but the further position first too, so sorting
// by place would be noticed.
TEST(LevelLoader, ReadsEveryKindWithItsValuesAndKeepsFileOrder) {
    const std::string objects =
        Start() + "," + Obj(2, "HolePipe", 4, 4, 2, 2) + "," + Obj(3, "HolePipe", 1, 1, 2, 2) + "," +
        Obj(4, "Door", 5, 0, 1, 3,
            R"([{"name":"doorModeRun","type":"bool","value":true},{"name":"delayOnStart","type":"float","value":1.5},{"name":"delayDoorOpenModeRun","type":"int","value":4}])") +
        "," + Obj(5, "DoorSwitch", 6, 1, 0, 0, R"([{"name":"door","type":"object","value":4}])") + "," +
        Obj(6, "Mission", 2, 2, 3, 3,
            R"([{"name":"missionIngameName","type":"string","value":"UploadFile"}])") +
        "," +
        Obj(7, "Mission", 8, 2, 3, 3,
            R"([{"name":"randomMission","type":"bool","value":true},{"name":"hide","type":"bool","value":true}])") +
        "," +
        Obj(8, "Room", 0, 0, 10, 10,
            R"([{"name":"index","type":"int","value":2},{"name":"door","type":"object","value":4},{"name":"totalCoinRoom","type":"int","value":3}])") +
        "," + Obj(9, "Checkpoint", 0, 0, 4, 1, "[]", "finish") + "," + Obj(10, "Exit", 1, 1, 2, 2) + "," +
        Obj(11, "Machine", 3, 3) + "," + Obj(12, "Train", 0, 8, 6, 2) + "," + Obj(13, "MonsterSpawn", 2, 7) +
        "," + Obj(14, "Cabinet", 12, 3, 2, 1);
    std::string error;
    // The extra property text begins with a comma because LevelJson pastes it straight after the
    // 'kind' property inside the same array.
    const auto level =
        Load(LevelJson(objects, "race", R"(,{"name":"viewRadius","type":"float","value":1.25})"), error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->kind, LevelKind::Race);
    EXPECT_FLOAT_EQ(level->viewRadius, 1.25f);
    ASSERT_EQ(level->holePipes.size(), 2u);
    EXPECT_EQ(level->holePipes[0].id, 2) << "hole pipe 0 is the first in the file";
    ASSERT_EQ(level->doors.size(), 1u);
    const LevelDoor& door = level->doors[0];
    EXPECT_TRUE(door.doorModeRun);
    EXPECT_FLOAT_EQ(door.delayOnStart, 1.5f);
    // The file gives this delay as an int property, and the loader must accept it for a float
    // field.
    EXPECT_FLOAT_EQ(door.delayDoorOpenModeRun, 4.0f);
    EXPECT_FLOAT_EQ(door.delayDoorCloseModeRun, 5.0f) << "default";
    // A switch is not listed on its own in the level: its 'door' property, 4, puts it into that
    // door's switches.
    ASSERT_EQ(door.switches.size(), 1u);
    EXPECT_EQ(door.switches[0].id, 5);
    ASSERT_EQ(level->missions.size(), 2u);
    EXPECT_EQ(level->missions[0].missionIngameName, MissionIngameName::UploadFile);
    EXPECT_FALSE(level->missions[0].randomMission);
    EXPECT_TRUE(level->missions[1].randomMission);
    EXPECT_TRUE(level->missions[1].hide);
    ASSERT_EQ(level->rooms.size(), 1u);
    EXPECT_EQ(level->rooms[0].index, 2);
    // Unlike a switch, a room keeps the id of its door as a number, so the id must stay the one
    // used in the file.
    EXPECT_EQ(level->rooms[0].doorId, 4);
    EXPECT_EQ(level->rooms[0].totalCoinRoom, 3);
    EXPECT_FLOAT_EQ(level->rooms[0].viewRadius, 1.25f)
        << "rooms take the map's clearance unless they set one";
    // A checkpoint is told apart by the object's name, not by a property.
    EXPECT_EQ(level->checkpoints[0].box.name, "finish");
    EXPECT_TRUE(level->exit.has_value());
    EXPECT_EQ(level->machines.size(), 1u);
    EXPECT_EQ(level->trains.size(), 1u);
    EXPECT_EQ(level->monsterSpawns.size(), 1u);
    EXPECT_EQ(level->cabinets.size(), 1u);
}

// Neighbouring filled tiles in a row join into one wall and an empty tile ends it. The row 1, 1,
// 0, 5 thus gives two walls, and the tile numbers 1 and 5 count alike as filled.
TEST(LevelLoader, ReadsWallTilesAsRuns) {
    // Tiles are 8 pixels here, unlike the 16 of LevelJson, which shows that positions are divided
    // by the map's own tile size.
    const std::string json =
        R"({"width":4,"height":2,"tilewidth":8,"tileheight":8,"orientation":"orthogonal",)"
        R"("properties":[{"name":"kind","type":"string","value":"train"}],"layers":[)"
        R"({"id":1,"name":"Walls","type":"tilelayer","width":4,"height":2,"data":[1,1,0,5,0,0,0,0]},)"
        R"({"id":2,"name":"Start","type":"objectgroup","objects":[{"id":1,"type":"Start","x":8,"y":12,"point":true}]}]})";
    std::string error;
    const auto level = Load(json, error);
    ASSERT_TRUE(level) << error;
    ASSERT_EQ(level->walls.size(), 2u);
    // The map is 4 x 2, so its top left is (-2, 1). The first run covers two tiles, down to (0,
    // 0), and the lone fourth tile begins at x = 3 - 2 = 1.
    EXPECT_EQ(level->walls[0].outline[0], (Vector2{-2.0f, 1.0f}));
    EXPECT_EQ(level->walls[0].outline[2], (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(level->walls[1].outline[0], (Vector2{1.0f, 1.0f}));
}

// Each map is sound but for one fault, so the message can be tied to it. The switch linked to
// object 1 matters: that id exists but is the Start, so a link must be checked for its kind and
// not just found. The door with a closing delay of 1 shows a lower limit on a value that is
// otherwise well formed.
TEST(LevelLoader, ErrorsNameTheFileAndTheObject) {
    struct Case {
        std::string json;
        std::vector<std::string> expected;
    } cases[] = {
        {LevelJson(Start(), "arcade"), {"fixture.tmj", "map", "'kind'"}},
        {LevelJson(Obj(2, "Wall", 0, 0, 1, 1)), {"fixture.tmj", "no Start"}},
        {LevelJson(Start() + "," + Obj(2, "Start", 3, 3)), {"object 2", "second Start"}},
        {LevelJson(Start() + "," + Obj(7, "Lamp", 3, 3)), {"object 7", "unknown object type 'Lamp'"}},
        {LevelJson(Start() + "," + Obj(7, "Mission", 3, 3, 3, 3)),
         {"object 7 (Mission)", "'missionIngameName' is missing"}},
        {LevelJson(Start() + "," +
                   Obj(7, "Mission", 3, 3, 3, 3,
                       R"([{"name":"missionIngameName","type":"string","value":"Juggling"}])")),
         {"object 7", "unknown missionIngameName 'Juggling'"}},
        {LevelJson(Start() + "," +
                   Obj(7, "Door", 3, 3, 1, 2, R"([{"name":"doorModeRun","type":"string","value":"yes"}])")),
         {"object 7 (Door)", "'doorModeRun' has the wrong type"}},
        {LevelJson(
             Start() + "," +
             Obj(7, "Door", 3, 3, 1, 2,
                 R"([{"name":"doorModeRun","type":"bool","value":true},{"name":"delayDoorCloseModeRun","type":"float","value":1}])")),
         {"object 7", "at least the 2 s"}},
        {LevelJson(Start() + "," + Obj(8, "DoorSwitch", 3, 3)),
         {"object 8 (DoorSwitch)", "'door' is missing"}},
        {LevelJson(Start() + "," +
                   Obj(8, "DoorSwitch", 3, 3, 0, 0, R"([{"name":"door","type":"object","value":1}])")),
         {"object 8 (DoorSwitch)", "names no Door (1)"}},
        {LevelJson(Start() + "," + Obj(9, "Room", 0, 0, 4, 4)), {"object 9 (Room)", "'index' is missing"}},
        {LevelJson(
             Start() + "," +
             Obj(9, "Room", 0, 0, 4, 4,
                 R"([{"name":"index","type":"int","value":0},{"name":"door","type":"object","value":44}])")),
         {"object 9 (Room)", "names no Door (44)"}},
        {LevelJson(Start() + "," +
                   Obj(8, "MissionTarget", 3, 3, 0, 0, R"([{"name":"mission","type":"object","value":5}])")),
         {"object 8 (MissionTarget)", "names no Mission (5)"}},
        {LevelJson(Start() + "," + Obj(9, "Checkpoint", 0, 0, 4, 4, "[]", "4")),
         {"object 9", "named 1, 2, 3 or finish"}},
        {LevelJson(Start() + R"(,{"id":9,"type":"Wall","x":0,"y":0,"width":16,"height":16,"ellipse":true})"),
         {"object 9", "rectangle or a polygon"}},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps the message of one map from satisfying the checks of
        // the next.
        std::string error;
        EXPECT_FALSE(Load(c.json, error));
        for (const std::string& part : c.expected)
            EXPECT_NE(error.find(part), std::string::npos) << error << " lacks " << part;
    }
}

// Maps that once aborted, exhausted or hung the game (and passed the level checker) are refused by
// the one reader both use, naming the file and the object.
TEST(LevelLoader, MapsPastTheSharedLimitsAreRefusedWithTheFileAndTheObject) {
    // Builds a list of 100000 points by hand, with a comma before each point but the first. The
    // coordinates hardly matter, since the number of points alone must get the wall refused.
    std::string polygon = "[";
    for (int i = 0; i < 100000; ++i)
        polygon += std::string(i ? "," : "") + R"({"x":)" + std::to_string(i % 7) + R"(,"y":1})";
    polygon += "]";
    // Start has id 1, so ids 2 to 3000 bring the map to 3000 objects without repeating an id.
    std::string crowd = Start();
    for (int id = 2; id <= 3000; ++id) crowd += "," + Obj(id, "Machine", 3, 3);
    // The cases with odd map sizes write their own width and height and take the rest of this
    // map's text from 'tilewidth' on, so everything else in them stays valid.
    const std::string sized = LevelJson(Start());
    // Some values are chosen to look harmless if cut to 32 bits: a width of 4294967297 would
    // become 1 and an index of 1099511627776 would become 0. The wall at 1e308 is raw JSON because
    // Obj takes floats, which cannot hold that number. The cabinet at tile 60 is within the number
    // range but past the map's 20 tiles, so it meets a different check from the far door.
    struct Case {
        std::string name;
        std::string json;
        std::vector<std::string> expected;
    } cases[] = {
        {"wall at 1e308",
         LevelJson(Start() + R"(,{"id":2,"type":"Wall","x":1e308,"y":0,"width":16,"height":16})"),
         {"object 2", "'x' is out of range"}},
        {"door far outside",
         LevelJson(Start() + "," + Obj(5, "Door", 3e6, 3, 1, 2)),
         {"object 5", "out of range"}},
        {"cabinet beside the map",
         LevelJson(Start() + "," + Obj(6, "Cabinet", 60, 3, 1, 1)),
         {"object 6 (Cabinet)", "outside the map"}},
        {"room of 100000 x 100000",
         LevelJson(Start() + "," + Obj(9, "Room", 0, 0, 100000, 100000)),
         {"object 9", "out of range"}},
        {"negative size",
         LevelJson(Start() + "," + Obj(9, "Cabinet", 3, 3, -1, 1)),
         {"object 9 (Cabinet)", "cannot be negative"}},
        {"map of 100000 x 100000",
         std::string(R"({"width":100000,"height":100000)") + sized.substr(sized.find(R"(,"tilewidth")")),
         {"larger than 256 × 256 tiles"}},
        {"map width past 32 bits",
         std::string(R"({"width":4294967297,"height":10)") + sized.substr(sized.find(R"(,"tilewidth")")),
         {"'width' is out of range"}},
        {"wall of 100000 points",
         LevelJson(Start() + R"(,{"id":4,"type":"Wall","x":0,"y":0,"polygon":)" + polygon + "}"),
         {"object 4", "more than 64 points"}},
        {"3000 objects", LevelJson(crowd), {"more than 2048 objects"}},
        {"huge property",
         LevelJson(Start() + "," +
                   Obj(9, "Room", 0, 0, 4, 4, R"([{"name":"index","type":"int","value":1099511627776}])")),
         {"object 9 (Room)", "'index' is out of range"}},
    };
    // These cases go through LoadFile, so reading from disk is covered as well and the message can
    // be checked for the real file name.
    test::ScopedDataDir dir;
    const std::string path = (dir / "limits.tmj").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file. The stream is a temporary that closes at the end of
        // this statement, so the text is on disk before LoadFile opens it.
        std::ofstream(path, std::ios::trunc) << c.json;
        std::string error;
        EXPECT_FALSE(LevelLoader::LoadFile(path, error));
        for (const std::string& part : c.expected)
            EXPECT_NE(error.find(part), std::string::npos) << error << " lacks " << part;
        EXPECT_NE(error.find("limits.tmj"), std::string::npos) << error;
    }
}

// A mission point's working spot for bots is a point that names it; without one it is the area's centre.
TEST(LevelLoader, AMissionTargetGivesItsPointTheSpotBotsWorkAt) {
    // The area covers tiles 2 to 6 across and 2 to 4 down, so its centre is (-6, 2) in the world.
    // The target below is placed off that centre, which lets the two be told apart.
    const std::string mission =
        Obj(5, "Mission", 2, 2, 4, 2, R"([{"name":"randomMission","type":"bool","value":true}])");
    std::string error;
    const auto plain = Load(LevelJson(Start() + "," + mission), error);
    ASSERT_TRUE(plain) << error;
    // The loader leaves the spot unset rather than filling in the centre itself.
    EXPECT_FALSE(plain->missions.front().moveToTarget);
    const auto level = Load(
        LevelJson(Start() + "," + mission + "," +
                  Obj(6, "MissionTarget", 3, 3, 0, 0, R"([{"name":"mission","type":"object","value":5}])")),
        error);
    ASSERT_TRUE(level) << error;
    ASSERT_TRUE(level->missions.front().moveToTarget);
    // Tile (3, 3) becomes (3 - 10, 5 - 3).
    EXPECT_EQ(*level->missions.front().moveToTarget, (Vector2{-7.0f, 2.0f}));
}

// The list is compared in order and has no level 7, so adding or removing a night level means
// changing this list too.
TEST(LevelLoader, EveryNightLevelLoads) {
    const std::vector<std::string> resources = LevelLoader::NightLevelResources();
    const std::vector<std::string> expected = {"Levels/Level_1", "Levels/Level_2", "Levels/Level_3",
                                               "Levels/Level_4", "Levels/Level_5", "Levels/Level_6",
                                               "Levels/Level_8", "Levels/Level_9"};
    EXPECT_EQ(resources, expected);
    // Each level is built for the nights that load it.
    for (const std::string& resource : resources) {
        std::string error;
        const auto level = LevelLoader::LoadResource(resource, error);
        ASSERT_TRUE(level) << error;
        // The number after the last underscore ties the resource to the game's level lists:
        // 'Levels/Level_8' gives 8.
        const int number = std::stoi(resource.substr(resource.rfind('_') + 1));
        auto in = [&](const auto& list) { return std::find(list.begin(), list.end(), number) != list.end(); };
        // A level in neither the normal nor the train list is expected to be a race, so a number
        // missing from all the lists shows up here as a race mismatch.
        const LevelKind kind = in(GameData::LevelNormal)  ? LevelKind::Ordinary
                               : in(GameData::LevelTrain) ? LevelKind::Train
                                                          : LevelKind::Race;
        EXPECT_EQ(level->kind, kind) << resource;
    }
    std::string error;
    // Level 7 has no map, so asking for it by name must fail with the file named and not fall back
    // to another level.
    EXPECT_FALSE(LevelLoader::LoadResource("Levels/Level_7", error));
    EXPECT_NE(error.find("Level_7.tmj: cannot be opened"), std::string::npos) << error;
}

}  // namespace
}  // namespace tikkel
