#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tikkel {

// The four layers of the UI stack; the value is also the index of the layer's container and stack.
// Higher layers are drawn above lower ones.
enum class eUILayer : int32_t {
    Background = 0,
    Menu = 1,
    Popup = 2,
    AlwaysOnTop = 3,
};

inline constexpr int kUILayerCount = 4;
inline constexpr std::array<std::string_view, kUILayerCount> kUILayerNames{"Background", "Menu", "Popup",
                                                                           "AlwaysOnTop"};

constexpr int LayerIndex(eUILayer layer) {
    return static_cast<int>(layer);
}
constexpr std::string_view LayerName(eUILayer layer) {
    return kUILayerNames[static_cast<size_t>(layer)];
}

}  // namespace tikkel
