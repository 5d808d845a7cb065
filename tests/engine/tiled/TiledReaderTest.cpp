/*
 * Checks that Tiled JSON maps are read into layers, tiles, objects and typed properties, and that
 * bad input is refused with a message that helps to find it. Small helpers build tile data in the
 * forms a map may carry, and MapWith wraps layer text in a minimal 3x2 map, so most tests hold
 * their input in the code. Others read shared example maps and a JSON test suite from disk and are
 * skipped when those folders are absent. The tile decoder is also called directly for size
 * mismatches.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/tiled/TileDataDecoder.h"
#include "engine/tiled/TiledReader.h"

namespace tikkel {
namespace {

const std::filesystem::path kTiledData = std::filesystem::path(TIKKEL_SHARED_TESTDATA_DIR) / "tiled";

// Packs three bytes into 24 bits and emits four 6-bit characters. Missing bytes at the end count
// as zero bits and their characters become '=': the bytes 1, 2 give "AQI=". Empty input gives an
// empty string.
std::string Base64(const std::vector<uint8_t>& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = uint32_t{bytes[i]} << 16;
        if (i + 1 < bytes.size()) n |= uint32_t{bytes[i + 1]} << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[n & 63] : '=';
    }
    return out;
}

// Writes each id as four bytes, lowest first, whatever the host's byte order, so 0x80000002
// becomes 02 00 00 80.
std::vector<uint8_t> TileBytes(const std::vector<uint32_t>& tiles) {
    std::vector<uint8_t> bytes;
    for (uint32_t t : tiles)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(t >> shift));
    return bytes;
}

// The buffer starts at the worst-case size from compressBound. compress then stores the real
// length in size, and the resize cuts off the unused tail, which would otherwise end up in the
// base64 text.
std::vector<uint8_t> Zlib(const std::vector<uint8_t>& bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> out(size);
    compress(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()));
    out.resize(size);
    return out;
}

// A 3x2 map whose layers come from the caller.
std::string MapWith(const std::string& layers, const std::string& extra = "") {
    // extra goes in just before "layers", so it must be empty or a complete member with its
    // trailing comma.
    return R"({"width":3,"height":2,"tilewidth":16,"tileheight":16,"orientation":"orthogonal",)" + extra +
           R"("layers":[)" + layers + "]}";
}

TEST(TiledReader, ReadsTheEditorsExampleMaps) {
    if (!std::filesystem::exists(kTiledData)) GTEST_SKIP() << "no shared Tiled maps at " << kTiledData;
    std::string error;
    const auto outside = TiledReader::ReadFile((kTiledData / "orthogonal-outside.tmj").string(), error);
    ASSERT_TRUE(outside) << error;
    // Width, height and the two spot-checked ids are known contents of the example map; replacing
    // the file means updating them.
    EXPECT_EQ(outside->width, 45);
    EXPECT_EQ(outside->height, 31);
    ASSERT_EQ(outside->layers.size(), 3u);
    const TiledLayer& ground = outside->layers[0];
    // All 45 * 31 = 1395 cells must be there before single ones are looked at.
    ASSERT_EQ(ground.tiles.size(), 45u * 31u);  // base64 + zlib
    EXPECT_EQ(ground.TileAt(0, 0), 223u);
    EXPECT_EQ(ground.TileAt(4, 0), 6u);
    ASSERT_EQ(outside->properties.Find("enemyTint")->type, TiledPropertyType::Color);
    // A colour keeps its text as written in the map, the leading '#' included.
    EXPECT_EQ(outside->properties.Find("enemyTint")->text, "#ffa33636");

    const std::vector<TiledObject>& objects = outside->layers[2].objects;
    // Looks objects up by id so the checks don't depend on their order in the layer. The id must
    // exist, since the result of find_if is dereferenced unchecked. It returns a copy that dies at
    // the end of the statement, so don't keep a pointer obtained from its properties.
    auto byId = [&](int id) {
        return *std::find_if(objects.begin(), objects.end(),
                             [&](const TiledObject& o) { return o.id == id; });
    };
    EXPECT_EQ(byId(1).type, "Location");
    EXPECT_EQ(byId(1).properties.Find("spawncount")->intValue, 5);
    EXPECT_EQ(byId(2).properties.Find("script")->type, TiledPropertyType::File);
    EXPECT_EQ(byId(3).shape, TiledShape::Polygon);
    EXPECT_EQ(byId(3).points.size(), 16u);
    EXPECT_TRUE(byId(3).properties.Find("static")->boolValue);
    EXPECT_EQ(byId(5).shape, TiledShape::Polyline);
    EXPECT_EQ(byId(37).shape, TiledShape::Point);

    // Covers both file extensions, .tmj and .json. Objects are summed over the layers because the
    // test doesn't fix which layer holds them.
    for (const char* name : {"sticker-knight-sandbox.tmj", "sticker-knight-title.json"}) {
        const auto map = TiledReader::ReadFile((kTiledData / name).string(), error);
        ASSERT_TRUE(map) << error;
        int objectCount = 0;
        map->ForEachLayer(
            [&](const TiledLayer& layer) { objectCount += static_cast<int>(layer.objects.size()); });
        EXPECT_GT(objectCount, 10) << name;
    }
    const auto sandbox = TiledReader::ReadFile((kTiledData / "sticker-knight-sandbox.tmj").string(), error);
    // A float property written as a whole number stays a float.
    bool sawFloat = false;
    // If no object had a "friction" property the flag would stay false, so the test can't pass
    // without having looked at one.
    sandbox->ForEachLayer([&](const TiledLayer& layer) {
        for (const TiledObject& o : layer.objects)
            if (const TiledProperty* p = o.properties.Find("friction"))
                sawFloat = p->type == TiledPropertyType::Float;
    });
    EXPECT_TRUE(sawFloat);
}

TEST(TiledReader, DecodesEveryTileEncoding) {
    // The fourth id has its top bit set, a flip flag in Tiled's format. The CSV layer writes the
    // same value in decimal, 2147483650.
    const std::vector<uint32_t> tiles = {1, 0, 7, 0x80000002u, 3, 0};
    const std::string csv =
        R"({"id":1,"name":"Walls","type":"tilelayer","width":3,"height":2,"data":[1,0,7,2147483650,3,0]})";
    // The same six ids as raw bytes in base64, without compression.
    const std::string plain =
        R"({"id":2,"type":"tilelayer","width":3,"height":2,"encoding":"base64","data":")" +
        Base64(TileBytes(tiles)) + R"("})";
    // Again the same ids, now deflated before the base64 step, so all three layers must decode to
    // equal vectors.
    const std::string packed =
        R"({"id":3,"type":"tilelayer","width":3,"height":2,"encoding":"base64","compression":"zlib","data":")" +
        Base64(Zlib(TileBytes(tiles))) + R"("})";
    std::string error;
    const auto map = TiledReader::Parse(MapWith(csv + "," + plain + "," + packed), "tiles.tmj", error);
    ASSERT_TRUE(map) << error;
    for (const TiledLayer& layer : map->layers) {
        // tiles keeps the raw value with its flag, while TileAt strips it. Cell (0, 1) is index 0
        // + 1 * 3 = 3, where 0x80000002 reads as 2.
        EXPECT_EQ(layer.tiles, tiles) << "layer " << layer.id;
        EXPECT_EQ(layer.TileAt(0, 1), 2u) << "flip flags are masked off";
    }
}

TEST(TiledReader, ReadsObjectsOfEveryShapeWithTypedPropertiesInGroups) {
    // "futureMember" here and "someNewField" at map level are unknown to the reader and must be
    // passed over, so maps from newer editors still load. The first object carries one property of
    // each type; the others carry one shape each, and object 2 gives its kind as "class" instead
    // of "type".
    const std::string objects = R"({"id":5,"name":"Group","type":"group","layers":[
      {"id":6,"name":"Things","type":"objectgroup","futureMember":{"x":1},"objects":[
        {"id":1,"name":"box","type":"Door","x":16,"y":32,"width":48,"height":16,"rotation":90,"properties":[
           {"name":"s","type":"string","value":"hi"},{"name":"i","type":"int","value":-3},
           {"name":"f","type":"float","value":2.5},{"name":"b","type":"bool","value":true},
           {"name":"c","type":"color","value":"#ff00ff00"},{"name":"o","type":"object","value":4},
           {"name":"file","type":"file","value":"a/b.png"},
           {"name":"k","type":"class","propertytype":"Timing","value":{"open":5,"close":2.5,"loop":true}}]},
        {"id":2,"class":"Start","x":8,"y":8,"point":true},
        {"id":3,"type":"Hole","x":0,"y":0,"width":32,"height":32,"ellipse":true},
        {"id":4,"type":"Wall","x":0,"y":0,"polygon":[{"x":0,"y":0},{"x":16,"y":0},{"x":0,"y":16}]},
        {"id":7,"type":"Path","x":0,"y":0,"polyline":[{"x":0,"y":0},{"x":16,"y":16}]}]}]})";
    std::string error;
    const auto map = TiledReader::Parse(MapWith(objects, R"("someNewField":[1,2],)"), "objects.tmj", error);
    ASSERT_TRUE(map) << error;
    ASSERT_EQ(map->layers.size(), 1u);
    ASSERT_EQ(map->layers[0].kind, TiledLayerKind::Group);
    // The first index is the group, the second the object layer nested in it.
    const std::vector<TiledObject>& list = map->layers[0].layers[0].objects;
    ASSERT_EQ(list.size(), 5u);
    const TiledObject& door = list[0];
    EXPECT_EQ(door.type, "Door");
    EXPECT_FLOAT_EQ(door.rotation, 90.0f);
    EXPECT_EQ(door.properties.Find("s")->text, "hi");
    EXPECT_EQ(door.properties.Find("i")->intValue, -3);
    EXPECT_DOUBLE_EQ(door.properties.Find("f")->floatValue, 2.5);
    EXPECT_TRUE(door.properties.Find("b")->boolValue);
    EXPECT_EQ(door.properties.Find("c")->type, TiledPropertyType::Color);
    // An object reference keeps its own type, yet the id it refers to is stored in intValue like a
    // plain integer.
    EXPECT_EQ(door.properties.Find("o")->type, TiledPropertyType::Object);
    EXPECT_EQ(door.properties.Find("o")->intValue, 4);
    EXPECT_EQ(door.properties.Find("file")->text, "a/b.png");
    const TiledProperty* timing = door.properties.Find("k");
    ASSERT_EQ(timing->type, TiledPropertyType::Class);
    EXPECT_EQ(timing->className, "Timing");
    // A class property nests its values as members: open, close and loop.
    ASSERT_EQ(timing->members.size(), 3u);
    EXPECT_EQ(list[1].type, "Start") << "newer files name the kind 'class'";
    EXPECT_EQ(list[1].shape, TiledShape::Point);
    EXPECT_EQ(list[2].shape, TiledShape::Ellipse);
    EXPECT_EQ(list[3].shape, TiledShape::Polygon);
    EXPECT_EQ(list[3].points.size(), 3u);
    EXPECT_EQ(list[4].shape, TiledShape::Polyline);
}

TEST(TiledReader, ErrorsNameTheFileAndTheItem) {
    // Starts with a valid zlib header, so the failure comes from the stream behind it. Its first
    // block claims to be stored, but the length 0x0302 and its check value 0x0504 don't complement
    // each other.
    const std::string zlibBad = Base64({0x78, 0x9c, 1, 2, 3, 4, 5});
    struct Case {
        std::string json;
        // Fragments that must all occur in the message. Matching pieces leaves the wording around
        // them free to change, while the layer, object or property at fault must still be named.
        std::vector<std::string> expected;
    } cases[] = {
        {"{not json", {"bad.tmj", "not valid JSON"}},
        {R"({"height":2,"tilewidth":16,"tileheight":16})", {"bad.tmj", "'width' is missing"}},
        {MapWith(R"({"id":4,"type":"objectgroup","objects":[{"name":"no id"}]})"),
         {"bad.tmj", "layer 4", "'id' is missing"}},
        {MapWith(R"({"id":4,"type":"objectgroup","objects":[{"id":9,"x":"left"}]})"),
         {"object 9", "'x' is not a number"}},
        {MapWith(
             R"({"id":4,"type":"objectgroup","objects":[{"id":9,"properties":[{"name":"n","type":"int","value":"five"}]}]})"),
         {"object 9", "property 'n'", "not an integer"}},
        {MapWith(
             R"({"id":4,"type":"objectgroup","objects":[{"id":9,"properties":[{"name":"n","type":"vector","value":1}]}]})"),
         {"object 9", "unknown property type 'vector'"}},
        {MapWith(R"({"id":4,"type":"objectgroup","objects":[{"id":9,"polygon":[{"x":0}]}]})"),
         {"object 9", "'polygon'"}},
        {MapWith(R"({"id":2,"type":"tilelayer","width":3,"height":2,"data":[1,2,3]})"),
         {"layer 2", "must list 6 tile ids"}},
        {MapWith(R"({"id":2,"type":"tilelayer","width":3,"height":2,"encoding":"base64","data":"@@@@"})"),
         {"layer 2", "not valid base64"}},
        {MapWith(
             R"({"id":2,"type":"tilelayer","width":3,"height":2,"encoding":"base64","compression":"zlib","data":")" +
             zlibBad + R"("})"),
         {"layer 2", "corrupt"}},
        {MapWith(
             R"({"id":2,"type":"tilelayer","width":3,"height":2,"encoding":"base64","compression":"zstd","data":"AAAA"})"),
         {"layer 2", "'zstd' is not supported"}},
        {MapWith(R"({"id":3,"type":"hexgroup"})"), {"layer 3", "unknown layer type"}},
        {MapWith("", R"("infinite":true,)"), {"infinite maps are not supported"}},
    };
    // A fresh error string per case keeps an earlier message from satisfying a later check.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TiledReader::Parse(c.json, "bad.tmj", error)) << c.json;
        for (const std::string& part : c.expected)
            EXPECT_NE(error.find(part), std::string::npos) << error << " lacks " << part;
    }
}

TEST(TiledReader, RefusesEveryTestSuiteDocumentWithoutCrashing) {
    const std::filesystem::path suite =
        std::filesystem::path(TIKKEL_SHARED_TESTDATA_DIR) / "jsontestsuite" / "test_parsing";
    if (!std::filesystem::exists(suite)) GTEST_SKIP() << "no JSON test suite at " << suite;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(suite)) {
        std::string error;
        // None of them is a map: each must be refused with a message, whatever its bytes.
        EXPECT_FALSE(TiledReader::ReadFile(entry.path().string(), error)) << entry.path();
        // The message must contain the file name, so one bad file among many can be traced.
        EXPECT_NE(error.find(entry.path().filename().string()), std::string::npos) << error;
        // Counted because a loop over an empty folder would check nothing and still pass.
        ++files;
    }
    EXPECT_GT(files, 0) << "the suite folder is empty";
}

TEST(TileDataDecoder, RejectsDataOfTheWrongSize) {
    std::string error;
    // Five ids make 20 bytes, which is whole tiles but too few for the 6 asked for. The count in
    // the message is what was found, not what was expected.
    const std::vector<uint8_t> fiveTiles = TileBytes({1, 2, 3, 4, 5});
    EXPECT_FALSE(TileDataDecoder::Decode(Base64(fiveTiles), "", 6, error));
    EXPECT_NE(error.find("holds 5 tiles"), std::string::npos) << error;
    // Compressed data that inflates to more than the layer holds is refused, not overrun.
    EXPECT_FALSE(TileDataDecoder::Decode(Base64(Zlib(fiveTiles)), "zlib", 4, error));
    EXPECT_FALSE(TileDataDecoder::Decode(Base64(Zlib(fiveTiles)), "gzip", 6, error));
    // The counterpart to the refusals above: the same compressed bytes are accepted once the
    // method and the tile count both match.
    EXPECT_TRUE(TileDataDecoder::Decode(Base64(Zlib(fiveTiles)), "zlib", 5, error));
}

}  // namespace
}  // namespace tikkel
