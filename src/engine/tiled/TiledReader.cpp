/*
 * Reads a map saved as JSON into a TiledMap, or returns nullopt with a message that names the
 * source and, where known, the place. ReadFile loads the text and Parse turns it into a JSON tree,
 * which MapParser walks from the top: map fields, properties, then layers, with groups recursing
 * and base64 tile data going through TileDataDecoder. A step that fails records its message and
 * returns false, and its callers return at once. Limits on sizes, counts and coordinates are
 * tested before the values they bound are stored.
 */
#include "engine/tiled/TiledReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/system/FileSystem.h"
#include "engine/system/JsonText.h"
#include "engine/tiled/TileDataDecoder.h"

namespace tikkel {

namespace {

using nlohmann::json;

// Reads one map; the first problem found is kept with where it is.
class MapParser {
public:
    // An instance is meant for one Read: the object count and the error text are not reset between
    // calls.
    MapParser(std::string source, const TiledLimits& limits) : source_(std::move(source)), limits_(limits) {}

    std::optional<TiledMap> Read(const json& root) {
        // Fail's false is dropped by the comma operator, and the nullopt after it is what gets
        // returned. The other failures in Read work the same way.
        if (!root.is_object()) return Fail("", "the file is not a JSON object"), std::nullopt;
        TiledMap map;
        if (!Int(root, "width", map.width, "") || !Int(root, "height", map.height, "") ||
            !Int(root, "tilewidth", map.tileWidth, "") || !Int(root, "tileheight", map.tileHeight, ""))
            return std::nullopt;
        if (map.width < 0 || map.height < 0 || map.tileWidth <= 0 || map.tileHeight <= 0)
            return Fail("", "map and tile sizes must be positive"), std::nullopt;
        if (map.width > limits_.maxSide || map.height > limits_.maxSide)
            return Fail("", "the map is larger than " + Side(limits_.maxSide) + " tiles"), std::nullopt;
        if (map.tileWidth > limits_.maxTileSize || map.tileHeight > limits_.maxTileSize)
            return Fail("", "tiles are larger than " + Side(limits_.maxTileSize) + " pixels"), std::nullopt;
        Text(root, "orientation", map.orientation);
        Text(root, "renderorder", map.renderOrder);
        Bool(root, "infinite", map.infinite);
        // Tested before the layers are read, so the user gets this message and not one about a
        // missing 'data' member in some layer.
        if (map.infinite) return Fail("", "infinite maps are not supported"), std::nullopt;
        if (!Properties(root, map.properties, "") || !Layers(root, map.layers)) return std::nullopt;
        return map;
    }

    std::string error;

private:
    std::string source_;
    TiledLimits limits_;
    // Counted over the whole map, so spreading objects over several layers or groups does not
    // raise the limit.
    size_t objects_ = 0;

    static std::string Side(int side) { return std::to_string(side) + " × " + std::to_string(side); }

    // Builds messages such as "a.json: layer 3 'ground': 'width' is missing"; an empty `where`
    // leaves out the middle part. The result is always false, so that callers can write `return
    // Fail(...)`.
    bool Fail(const std::string& where, const std::string& what) {
        error = source_ + (where.empty() ? "" : ": " + where) + ": " + what;
        return false;
    }

    // The pointer leads into the tree, so it is valid only while the node is. A member whose value
    // is JSON null counts as present.
    static const json* Member(const json& node, const char* key) {
        const auto it = node.find(key);
        return it == node.end() ? nullptr : &*it;
    }

    // Optional members keep their default when absent; a present member of the wrong kind fails.
    bool Number(const json& node, const char* key, float& out, const std::string& where) {
        const json* value = Member(node, key);
        if (!value) return true;
        if (!value->is_number()) return Fail(where, std::string("'") + key + "' is not a number");
        const double number = value->get<double>();
        // Tested as a double, before narrowing to float. The coordinate limit holds for each value
        // read this way, opacity and rotation included.
        if (!std::isfinite(number) || std::fabs(number) > limits_.maxCoordinate)
            return Fail(where, std::string("'") + key + "' is out of range (" + value->dump() + ")");
        out = static_cast<float>(number);
        return true;
    }
    // Unlike Number, this treats an absent member as an error, so it is used for values that have
    // no sensible default.
    bool Int(const json& node, const char* key, int& out, const std::string& where) {
        const json* value = Member(node, key);
        if (!value) return Fail(where, std::string("'") + key + "' is missing");
        if (!value->is_number_integer()) return Fail(where, std::string("'") + key + "' is not an integer");
        // The JSON library keeps unsigned and signed integers apart, so each is compared in its
        // own type. 3000000000 is unsigned and above 2147483647, so it is refused here; reading it
        // as an int first would hide the overflow.
        const bool fits = value->is_number_unsigned()
                              ? value->get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()}
                              : value->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                    value->get<int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) return Fail(where, std::string("'") + key + "' is out of range (" + value->dump() + ")");
        out = value->get<int>();
        return true;
    }
    // Lenient on purpose of its callers' defaults: an absent member and one of the wrong kind both
    // leave `out` as it was. Callers that need a valid text must test it afterwards, as Layer does
    // with the type.
    static void Text(const json& node, const char* key, std::string& out) {
        if (const json* value = Member(node, key); value && value->is_string())
            out = value->get<std::string>();
    }
    static void Bool(const json& node, const char* key, bool& out) {
        if (const json* value = Member(node, key); value && value->is_boolean()) out = value->get<bool>();
    }

    // Appends in file order and stops at the first bad property. An item without the list simply
    // has no properties.
    bool Properties(const json& node, TiledProperties& out, const std::string& where) {
        const json* list = Member(node, "properties");
        if (!list) return true;
        if (!list->is_array()) return Fail(where, "'properties' is not a list");
        for (const json& item : *list) {
            TiledProperty property;
            if (!Property(item, property, where)) return false;
            out.items.push_back(std::move(property));
        }
        return true;
    }

    // The declared type decides which field of `p` is filled and which JSON kind is accepted. A
    // missing type means string, and a missing value keeps the field's default (empty text, 0 or
    // false). Class properties call this method again for nested objects.
    bool Property(const json& item, TiledProperty& p, const std::string& where) {
        if (!item.is_object() || !Member(item, "name") || !item["name"].is_string())
            return Fail(where, "a property has no name");
        p.name = item["name"].get<std::string>();
        std::string type = "string";
        Text(item, "type", type);
        const json* value = Member(item, "value");
        // Nested calls receive this as their `where`, so the message spells out the whole path, as
        // in "property 'stats': property 'speed'".
        const std::string at = where + (where.empty() ? "" : ": ") + "property '" + p.name + "'";
        auto wrong = [&](const char* expected) { return Fail(at, std::string("value is not ") + expected); };
        if (type == "string" || type == "color" || type == "file") {
            p.type = type == "string"
                         ? TiledPropertyType::String
                         : (type == "color" ? TiledPropertyType::Color : TiledPropertyType::File);
            if (value && !value->is_string()) return wrong("text");
            if (value) p.text = value->get<std::string>();
        } else if (type == "int" || type == "object") {
            p.type = type == "int" ? TiledPropertyType::Int : TiledPropertyType::Object;
            if (value && !value->is_number_integer()) return wrong("an integer");
            if (value) p.intValue = value->get<int64_t>();
            // Integers fill both number fields, so code that wants a float can read floatValue
            // whichever of the two types the map used. A float property leaves intValue at 0.
            p.floatValue = static_cast<double>(p.intValue);
        } else if (type == "float") {
            p.type = TiledPropertyType::Float;
            if (value && !value->is_number()) return wrong("a number");
            if (value) p.floatValue = value->get<double>();
        } else if (type == "bool") {
            p.type = TiledPropertyType::Bool;
            if (value && !value->is_boolean()) return wrong("true or false");
            if (value) p.boolValue = value->get<bool>();
        } else if (type == "class") {
            p.type = TiledPropertyType::Class;
            Text(item, "propertytype", p.className);
            if (value && !value->is_object()) return wrong("an object");
            if (value)
                for (const auto& [name, member] : value->items()) {
                    TiledProperty m;
                    m.name = name;
                    // Members carry no type in the file: take it from the JSON value.
                    if (member.is_boolean()) {
                        m.type = TiledPropertyType::Bool;
                        m.boolValue = member.get<bool>();
                    } else if (member.is_number_integer()) {
                        m.type = TiledPropertyType::Int;
                        m.intValue = member.get<int64_t>();
                        m.floatValue = static_cast<double>(m.intValue);
                    } else if (member.is_number()) {
                        // Must come after the integer test, because is_number is true for integers
                        // too.
                        m.type = TiledPropertyType::Float;
                        m.floatValue = member.get<double>();
                    } else if (member.is_string()) {
                        // No type is set, since String is the default. Null and array values match
                        // none of these branches and end up as members with empty text.
                        m.text = member.get<std::string>();
                    } else if (member.is_object()) {
                        // Dressing the nested object up as a class property lets the same method
                        // check it and its own members at any depth. It has no "propertytype", so
                        // className stays empty.
                        json wrapped = {{"name", name}, {"type", "class"}, {"value", member}};
                        if (!Property(wrapped, m, at)) return false;
                    }
                    p.members.push_back(std::move(m));
                }
        } else {
            return Fail(at, "unknown property type '" + type + "'");
        }
        return true;
    }

    // Used for the map itself and again for each group. A missing list leaves `out` empty and is
    // no error.
    bool Layers(const json& node, std::vector<TiledLayer>& out) {
        const json* list = Member(node, "layers");
        if (!list) return true;
        if (!list->is_array()) return Fail("", "'layers' is not a list");
        for (const json& item : *list) {
            TiledLayer layer;
            if (!Layer(item, layer)) return false;
            out.push_back(std::move(layer));
        }
        return true;
    }

    bool Layer(const json& item, TiledLayer& layer) {
        if (!item.is_object()) return Fail("", "a layer is not an object");
        if (const json* id = Member(item, "id"); id && id->is_number_integer()) layer.id = id->get<int>();
        Text(item, "name", layer.name);
        Text(item, "class", layer.className);
        Bool(item, "visible", layer.visible);
        // Put together only after the id and name are read, so that every later message can name
        // the layer. Without an id in the file it shows 0.
        const std::string where = "layer " + std::to_string(layer.id) + " '" + layer.name + "'";
        if (!Number(item, "opacity", layer.opacity, where) ||
            !Number(item, "offsetx", layer.offsetX, where) ||
            !Number(item, "offsety", layer.offsetY, where) || !Properties(item, layer.properties, where))
            return false;
        std::string type;
        Text(item, "type", type);
        if (type == "tilelayer") {
            layer.kind = TiledLayerKind::Tiles;
            return TileData(item, layer, where);
        }
        if (type == "objectgroup") {
            layer.kind = TiledLayerKind::Objects;
            const json* objects = Member(item, "objects");
            // An object layer without the list is accepted as empty, whereas a tile layer without
            // 'data' is refused.
            if (!objects) return true;
            if (!objects->is_array()) return Fail(where, "'objects' is not a list");
            for (const json& entry : *objects) {
                TiledObject object;
                if (!Object(entry, object, where)) return false;
                layer.objects.push_back(std::move(object));
            }
            return true;
        }
        if (type == "imagelayer") {
            layer.kind = TiledLayerKind::Image;
            // Just the fields common to all layers are kept; the image itself is not read.
            return true;
        }
        if (type == "group") {
            layer.kind = TiledLayerKind::Group;
            // Children are stored under the group with their own values: the group's offset,
            // opacity and visibility are not folded into them here.
            return Layers(item, layer.layers);
        }
        // A layer with no type, or one that is not text, also ends here, with an empty name in the
        // message.
        return Fail(where, "unknown layer type '" + type + "'");
    }

    bool TileData(const json& item, TiledLayer& layer, const std::string& where) {
        if (!Int(item, "width", layer.width, where) || !Int(item, "height", layer.height, where))
            return false;
        if (layer.width < 0 || layer.height < 0) return Fail(where, "negative layer size");
        if (layer.width > limits_.maxSide || layer.height > limits_.maxSide)
            return Fail(where, "the layer is larger than " + Side(limits_.maxSide) + " tiles");
        // Both sides are known to lie between 0 and maxSide by now. Widening before the
        // multiplication keeps the product from being formed in int. The size is the layer's own
        // and is not compared with the map's.
        const size_t count = static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height);
        const json* data = Member(item, "data");
        if (!data) {
            // Without 'data' but with 'chunks' the layer is of a known, unsupported form, which
            // deserves a clearer message than a missing member.
            if (Member(item, "chunks")) return Fail(where, "chunked tile layers are not supported");
            return Fail(where, "'data' is missing");
        }
        // Plain JSON lists of ids may come without an "encoding" member, so its absence selects
        // this form.
        std::string encoding = "csv";
        Text(item, "encoding", encoding);
        if (encoding == "csv") {
            // The exact length matters beyond this method: TileAt computes row * width + column
            // and indexes without a check. The base64 path gets the same guarantee from Decode.
            if (!data->is_array() || data->size() != count)
                return Fail(where, "'data' must list " + std::to_string(count) + " tile ids");
            layer.tiles.reserve(count);
            for (const json& gid : *data) {
                // The range is the full 32 bits because the flip flags sit at the top: 2147483653
                // is 0x80000005, tile 5 with one flag set. The flags are kept here and masked off
                // by TileAt.
                if (!gid.is_number_unsigned() || gid.get<uint64_t>() > 0xffffffffu)
                    return Fail(where, "a tile id is not an unsigned 32-bit number");
                layer.tiles.push_back(gid.get<uint32_t>());
            }
            return true;
        }
        if (encoding != "base64") return Fail(where, "unknown encoding '" + encoding + "'");
        if (!data->is_string()) return Fail(where, "base64 'data' is not text");
        std::string compression;
        Text(item, "compression", compression);
        std::string problem;
        auto tiles =
            TileDataDecoder::Decode(data->get_ref<const std::string&>(), compression, count, problem);
        if (!tiles) return Fail(where, problem);
        layer.tiles = std::move(*tiles);
        return true;
    }

    bool Object(const json& item, TiledObject& object, const std::string& layerWhere) {
        if (!item.is_object()) return Fail(layerWhere, "an object entry is not an object");
        // Counts first and compares after, so with a limit of 1000 the 1001st object is the one
        // that fails.
        if (++objects_ > limits_.maxObjects)
            return Fail(layerWhere,
                        "the map holds more than " + std::to_string(limits_.maxObjects) + " objects");
        if (!Int(item, "id", object.id, layerWhere)) return false;
        const std::string where = layerWhere + ": object " + std::to_string(object.id);
        Text(item, "name", object.name);
        Text(item, "type", object.type);
        // Read after "type" into the same field, so "class" wins if an object has both.
        Text(item, "class", object.type);
        Bool(item, "visible", object.visible);
        if (!Number(item, "x", object.x, where) || !Number(item, "y", object.y, where) ||
            !Number(item, "width", object.width, where) || !Number(item, "height", object.height, where) ||
            !Number(item, "rotation", object.rotation, where) || !Properties(item, object.properties, where))
            return false;
        // From here on the shape is settled by a run of tests in which a later match replaces an
        // earlier one. An object with none of these members stays a rectangle.
        if (const json* gid = Member(item, "gid")) {
            if (!gid->is_number_unsigned()) return Fail(where, "'gid' is not a tile id");
            object.shape = TiledShape::Tile;
            object.gid = gid->get<unsigned>();
        }
        bool flag = false;
        if (Bool(item, "point", flag); flag) object.shape = TiledShape::Point;
        // The flag has to be cleared first: Bool leaves it alone when "ellipse" is absent, so a
        // point would otherwise turn into an ellipse.
        if (flag = false, Bool(item, "ellipse", flag); flag) object.shape = TiledShape::Ellipse;
        if (Member(item, "text")) object.shape = TiledShape::Text;
        for (const auto& [key, shape] :
             {std::pair{"polygon", TiledShape::Polygon}, std::pair{"polyline", TiledShape::Polyline}}) {
            const json* points = Member(item, key);
            if (!points) continue;
            if (!points->is_array()) return Fail(where, std::string("'") + key + "' is not a list");
            // Compared before the loop, so an oversized list is refused without storing any of its
            // points.
            if (points->size() > limits_.maxShapePoints)
                return Fail(where, std::string("'") + key + "' has more than " +
                                       std::to_string(limits_.maxShapePoints) + " points");
            object.shape = shape;
            for (const json& point : *points) {
                Vector2 v;
                // Presence is tested separately because Number accepts an absent member and would
                // leave the coordinate at its default. The message below also replaces the one
                // Number recorded.
                if (!point.is_object() || !Member(point, "x") || !Member(point, "y") ||
                    !Number(point, "x", v.x, where) || !Number(point, "y", v.y, where))
                    return Fail(where, std::string("a point of '") + key + "' is malformed");
                object.points.push_back(v);
            }
            if (object.points.size() < 2)
                return Fail(where, std::string("'") + key + "' has fewer than 2 points");
        }
        return true;
    }
};

}  // namespace

// The path doubles as the source name at the start of each message.
std::optional<TiledMap> TiledReader::ReadFile(const std::string& path, std::string& error,
                                              const TiledLimits& limits) {
    const std::optional<std::string> text = FileSystem::ReadFile(path);
    if (!text) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    return Parse(*text, path, error, limits);
}

// `sourceName` is used for messages alone; nothing is opened under it. `error` is written only on
// failure, so callers should go by the returned optional and not by whether the text is empty.
std::optional<TiledMap> TiledReader::Parse(std::string_view text, const std::string& sourceName,
                                           std::string& error, const TiledLimits& limits) {
    json root;
    if (std::string why; !ParseJsonText(text, root, why)) {
        error = sourceName + ": " + why;
        return std::nullopt;
    }
    MapParser parser(sourceName, limits);
    std::optional<TiledMap> map = parser.Read(root);
    if (!map) error = parser.error;
    return map;
}

}  // namespace tikkel
