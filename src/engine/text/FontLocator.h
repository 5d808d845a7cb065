#pragma once

#include <string>

namespace tikkel {

// Where the game's font file is: TIKKEL_FONT if set, else fontconfig's file for WenQuanYi Micro Hei
// (it has the Chinese glyphs the game's texts need), else the path Debian installs it at.
class FontLocator {
public:
    static std::string Find();
    static constexpr const char* kFamily = "WenQuanYi Micro Hei";
    static constexpr const char* kFallbackPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

}  // namespace tikkel
