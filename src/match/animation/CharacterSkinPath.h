#pragma once

#include <string_view>

namespace tikkel {

// Skin name prefixes of the menus, the run mode and the portraits.
struct CharacterSkinPath {
    static constexpr std::string_view SkinCharacterPath = "Char/B";
    static constexpr std::string_view SkinCharacterBotPath = "Char/B";
    static constexpr std::string_view WeaponPath = "weapon";
    static constexpr std::string_view SkinCharacterDiePath = "skin/B";
    static constexpr std::string_view SkinCharacterBotDiePath = "skin/B";
};

}  // namespace tikkel
