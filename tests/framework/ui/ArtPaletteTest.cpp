/*
 * Holds the drawings and the screens' colour constants to the colours in art/palette.json, read
 * from the source assets folder. The first test searches the text of the SVG files for hex colours
 * and looks each one up; the second turns the palette's entries into Color values and compares
 * them with the constants. Both read the "colors" object, which maps a name to a text such as
 * "#0000ff".
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/system/FileSystem.h"
#include "framework/ui/Palette.h"

namespace tikkel {
namespace {

// Every colour in the game's drawings comes from the one shared palette, so pictures agree.
TEST(ArtPalette, DrawingsUseOnlyPaletteColours) {
    const std::filesystem::path art = std::filesystem::path(TIKKEL_SOURCE_ASSETS_DIR) / "art";
    const auto paletteText = FileSystem::ReadFile(art / "palette.json");
    ASSERT_TRUE(paletteText) << "art/palette.json is missing";
    const auto palette = nlohmann::json::parse(*paletteText);
    std::set<std::string> allowed;
    // Values are kept as written and looked up in lower case below, so the palette has to spell
    // its colours in lower case.
    for (const auto& [name, value] : palette.at("colors").items()) allowed.insert(value.get<std::string>());

    // Matches a hash with exactly six hex digits. The word boundary rejects the first six digits
    // of an eight-digit colour, and a short form such as #fff does not match either.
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
    // With no drawing found, the loop would pass without having checked a single colour.
    EXPECT_GT(drawings, 0);
}

// The screens' colour constants are the palette's own colours under the same names.
TEST(ArtPalette, TheScreensColoursAreThePalettes) {
    const auto text =
        FileSystem::ReadFile(std::filesystem::path(TIKKEL_SOURCE_ASSETS_DIR) / "art/palette.json");
    ASSERT_TRUE(text);
    const auto colours = nlohmann::json::parse(*text).at("colors");
    // The table is written by hand, so a constant added to the palette header is checked only once
    // it has a row here.
    const struct {
        Color colour;
        const char* name;
    } constants[] = {
        {palette::kOutline, "outline"},         {palette::kNight, "night"},
        {palette::kNightDeep, "nightDeep"},     {palette::kPanel, "panel"},
        {palette::kPanelLight, "panelLight"},   {palette::kVioletLight, "violetLight"},
        {palette::kLampWarm, "lampWarm"},       {palette::kCoinGold, "coinGold"},
        {palette::kDiamondCyan, "diamondCyan"}, {palette::kTikkelGreen, "tikkelGreen"},
        {palette::kTikkelRed, "tikkelRed"},     {palette::kCream, "cream"},
    };
    for (const auto& c : constants) {
        // The JSON object is const, and indexing a const object with a missing key is undefined,
        // so the test has to stop here first.
        ASSERT_TRUE(colours.contains(c.name)) << c.name;
        // Drops the hash and reads the rest in base 16: "#0000ff" becomes 255.
        const auto hex = std::stoul(colours[c.name].get<std::string>().substr(1), nullptr, 16);
        EXPECT_EQ(c.colour, Color::FromHex(static_cast<uint32_t>(hex))) << c.name;
    }
}

}  // namespace
}  // namespace tikkel
