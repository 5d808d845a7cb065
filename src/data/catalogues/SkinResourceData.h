#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tikkel {

struct SkinResourceInfo {
    int32_t id = 0;
    std::string icon;  // asset path
};

// Player skins (id equal to position) and the plain bot looks.
struct SkinResourceData {
    std::vector<SkinResourceInfo> listSkinResource;
    std::vector<SkinResourceInfo> listSkinBot;

    // Searches the player skins; the first entry of that id, or null.
    const SkinResourceInfo* GetSkinResourceInfo(int32_t id) const;
};

}  // namespace tikkel
