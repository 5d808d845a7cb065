/*
 * Picks the language of the texts and stores the player's choice. Init has to run before the
 * others can rely on a loaded table; Next only works out a code, so its caller passes the result
 * to Set to make it take effect.
 */
#include "data/GameLanguage.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/text/StringTable.h"

namespace tikkel::GameLanguage {

void Init() {
    if (StringTable::languages().empty()) {
        std::vector<std::string> errors;
        StringTable::Load(kTable, &errors);
        for (const std::string& error : errors) Log::Error(error);
    }
    const std::string saved = Preferences::GetString(kKey);
    // The system's language is applied but not stored, so until Set succeeds each start asks the
    // system again.
    if (saved.empty() || !StringTable::SetLanguage(saved)) StringTable::SetLanguage(SystemLanguage());
}

bool Set(std::string_view code) {
    // A refused code returns before the write, so the stored choice stays as it was.
    if (!StringTable::SetLanguage(code)) return false;
    Preferences::SetString(kKey, code);
    return true;
}

std::string Next(std::string_view code) {
    const auto& languages = StringTable::languages();
    // With two languages, index 1 gives (1 + 1) % 2 = 0, the first again. An unknown code also
    // gives the first, and an empty table gives the code back.
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i].code == code) return languages[(i + 1) % languages.size()].code;
    return languages.empty() ? std::string(code) : languages.front().code;
}

std::string SystemLanguage() {
    std::string language = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null. The first match wins: fr, zh, en
        // gives "zh".
        for (const SDL_Locale* l = locales; l->language; ++l) {
            const std::string code = l->language;
            if (code == "zh" || code == "en") {
                language = code;
                break;
            }
        }
        SDL_free(locales);
    }
    return language;
}

}  // namespace tikkel::GameLanguage
