#pragma once

#include <string_view>

namespace tikkel {

// Skin name prefixes of the night match: a prefix followed by a number names a skin of the rig.
struct CharSkinPath {
    static constexpr std::string_view CharacterControlPath = "Char/B";
    static constexpr std::string_view CharacterAIPath = "Char/A";
    static constexpr std::string_view ItemsPath = "Item/item";
};

}  // namespace tikkel
