#pragma once

#include <string>

namespace tikkel::test {

// A 20 x 10 map of 16-pixel tiles holding the given objects (JSON text) on one object layer.
inline std::string LevelJson(const std::string& objects, const std::string& kind = "ordinary",
                             const std::string& extraProperties = "") {
    return R"({"width":20,"height":10,"tilewidth":16,"tileheight":16,"orientation":"orthogonal","properties":[)"
           R"({"name":"kind","type":"string","value":")" +
           kind + R"("})" + extraProperties +
           R"(],"layers":[{"id":1,"name":"Things","type":"objectgroup","objects":[)" + objects + "]}]}";
}

// An object at tile (x, y) of w x h tiles; props is the JSON list of its properties.
inline std::string Obj(int id, const std::string& type, float x, float y, float w = 0, float h = 0,
                       const std::string& props = "[]", const std::string& name = "") {
    const bool point = w == 0 && h == 0;
    return R"({"id":)" + std::to_string(id) + R"(,"type":")" + type + R"(","name":")" + name + R"(","x":)" +
           std::to_string(x * 16) + R"(,"y":)" + std::to_string(y * 16) + R"(,"width":)" +
           std::to_string(w * 16) + R"(,"height":)" + std::to_string(h * 16) +
           (point ? R"(,"point":true)" : "") + R"(,"properties":)" + props + "}";
}

inline std::string Start() {
    return Obj(1, "Start", 10, 5);
}

}  // namespace tikkel::test
