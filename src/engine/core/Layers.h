#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tikkel {

// The 32 named object layers. Layer 0 is "Default" and 5 is "UI"; the game names the others.
class Layers {
public:
    static constexpr int kCount = 32;
    static void Define(int layer, std::string name);
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // Bit mask of the named layers; unknown names add nothing.
    static unsigned GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace tikkel
