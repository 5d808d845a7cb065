#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tikkel {

enum class TiledPropertyType { String, Int, Float, Bool, Color, File, Object, Class };

// One custom property of a map, layer or object. Strings, colours ("#AARRGGBB") and file paths keep
// their text; ints and object references their number; a class-typed property its members.
struct TiledProperty {
    std::string name;
    TiledPropertyType type = TiledPropertyType::String;
    std::string text;
    int64_t intValue = 0;
    double floatValue = 0.0;
    bool boolValue = false;
    std::string className;               // the custom type of a class property
    std::vector<TiledProperty> members;  // the members of a class property
};

// The custom properties of one item, in file order.
class TiledProperties {
public:
    std::vector<TiledProperty> items;

    const TiledProperty* Find(const std::string& name) const {
        for (const TiledProperty& p : items)
            if (p.name == name) return &p;
        return nullptr;
    }
    bool Has(const std::string& name) const { return Find(name) != nullptr; }
};

}  // namespace tikkel
