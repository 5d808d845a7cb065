#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tikkel {

// The same texts in several languages: rows of one text each, written in every language of the table.
// A text shown on screen that is a row's text in any of its languages is drawn in the chosen language;
// any other text (a name, a number) is drawn as written. A row may hold "{0}" where a number or a name
// goes: a text framed by its words in one language is drawn framed by those of the chosen one. So
// screens keep their texts in one language and the choice changes every one of them at once, without
// a text being set again. A row's text followed by a count ("接线(2/5)") is drawn the same way, the count
// kept.
class StringTable {
public:
    struct Language {
        std::string code;  // "zh", "en"
        std::string name;  // as the language calls itself: "中文", "English"
    };

    // Reads a table asset: {"languages": [{"code", "name"}...], "texts": [{"<code>": text, ...}...]}. A row
    // missing a language, or a text that two rows claim, is reported in `errors` with its row; the
    // other rows are kept. False when the asset cannot be read at all.
    static bool Load(std::string_view assetPath, std::vector<std::string>* errors = nullptr);
    static void Clear();

    static const std::vector<Language>& languages();
    // The chosen language's code; the table's first language until one is chosen.
    static const std::string& language();
    // False (and nothing changes) for a code the table lacks.
    static bool SetLanguage(std::string_view code);
    // `text` in the chosen language when a row holds it, else `text` itself.
    static const std::string& Shown(const std::string& text);
    // Counts every change of language, so that a screen can tell it must measure its texts again.
    static int revision();
};

}  // namespace tikkel
