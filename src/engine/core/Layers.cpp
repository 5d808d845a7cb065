/*
 * Keeps one process-wide array of layer names and turns names into indices and bit masks.
 */
#include "engine/core/Layers.h"

#include <array>

namespace tikkel {
namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n{};
        n[0] = "Default";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

void Layers::Define(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[static_cast<size_t>(layer)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    // Unnamed slots are skipped, so an empty name gives -1 instead of the first free layer. If two
    // layers share a name, the lowest index wins.
    for (int i = 0; i < kCount; ++i)
        if (!names[static_cast<size_t>(i)].empty() && names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < kCount ? Names()[static_cast<size_t>(layer)] : std::string{};
}

unsigned Layers::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // With the starting names, "Default" and "UI" give 1 | 32 = 33. The unsigned 1u keeps the
    // shift valid for layer 31.
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

}  // namespace tikkel
