/*
 * Collects the colour values of palette.json into a set, then searches each SVG under the art
 * folder, subfolders included, and reports every six-digit hex colour missing from that set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/system/FileSystem.h"

namespace tikkel {
namespace {

// Every colour in the game's drawings comes from the one shared palette, so pictures agree.
TEST(ArtPalette, DrawingsUseOnlyPaletteColours) {
    const std::filesystem::path art = std::filesystem::path(TIKKEL_SOURCE_ASSETS_DIR) / "art";
    const auto paletteText = FileSystem::ReadFile(art / "palette.json");
    ASSERT_TRUE(paletteText) << "art/palette.json is missing";
    const auto palette = nlohmann::json::parse(*paletteText);
    std::set<std::string> allowed;
    // Values are stored as written while a drawing's #FFAA00 is looked up as #ffaa00, so the
    // palette must spell its colours in lowercase.
    for (const auto& [name, value] : palette.at("colors").items()) allowed.insert(value.get<std::string>());

    // The word boundary keeps #11223344 from matching as #112233.
    const std::regex colour("#[0-9a-fA-F]{6}\\b");
    int drawings = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
        if (entry.path().extension() != ".svg") continue;
        ++drawings;
        const std::string text = *FileSystem::ReadFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), colour), end; it != end; ++it) {
            std::string hex = it->str();
            std::transform(hex.begin(), hex.end(), hex.begin(), ::tolower);
            EXPECT_TRUE(allowed.contains(hex))
                << entry.path().filename() << " uses " << hex << ", not in the palette";
        }
    }
    // Without this, a folder holding no SVG would pass with nothing checked.
    EXPECT_GT(drawings, 0);
}

}  // namespace
}  // namespace tikkel
