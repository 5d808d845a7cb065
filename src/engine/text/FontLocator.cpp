#include "engine/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>

#include "engine/system/AppIdentity.h"

namespace tikkel {
namespace {

// The file fontconfig picks for the family, if the pick really is that family (fontconfig always
// answers with something, often a font without Chinese glyphs).
std::string MatchFamily(const char* family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::string path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        FcChar8* matchedFamily = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(matchedFamily)) == family)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
}

}  // namespace

std::string FontLocator::Find() {
    if (const char* override = AppIdentity::Environment("FONT")) return override;
    if (std::string matched = MatchFamily(kFamily); !matched.empty()) return matched;
    return kFallbackPath;
}

}  // namespace tikkel
