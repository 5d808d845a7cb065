#pragma once

#include <string>
#include <string_view>

namespace tikkel {

// The language the game's own texts are shown in, 中文 or English: one table of texts in assets, the
// player's choice kept in the preferences; the first start follows the system's language.
namespace GameLanguage {

inline constexpr const char* kTable = "texts/strings.json";
inline constexpr const char* kKey = "Language";

// Loads the table (once) and applies the saved choice, else the system's language.
void Init();
// Shows every text in that language from now on and keeps the choice; a language the table lacks is
// refused (false).
bool Set(std::string_view code);
// The language after `code` in the table's order, wrapping: what the settings' language button picks.
std::string Next(std::string_view code);
// "zh" when the system's preferred languages put Chinese before English, else "en".
std::string SystemLanguage();

}  // namespace GameLanguage

}  // namespace tikkel
