#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Rect.h"
#include "engine/render/DrawCommands.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace tikkel {

class DrawList;
class Texture;

// Lays out and draws texts with the game's font. Any bytes are accepted: malformed UTF-8 shows
// U+FFFD. Lines are drawn white once and tinted, so a colour change or fade costs nothing.
class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, std::string fontPath);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    static std::string FindFontPath();
    bool ready() const { return ready_; }
    const std::string& fontPath() const { return fontPath_; }

    // Breaks the text into lines for a box (a width of 0 or less: no wrapping; a height of 0 or
    // less: no limit), shrinking the size first when the style asks for it.
    TextLayout Layout(std::string_view text, const TextStyle& style, Vector2 box);
    // The size the text takes at most `maxWidth` wide (0: one line per paragraph).
    Vector2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0.0f);
    // Draws the text aligned in the box, the whole turned `rotation` degrees clockwise about the box's
    // centre.
    void Draw(DrawList& list, SortKey key, std::string_view text, const TextStyle& style, const Rect& box,
              std::optional<Rect> clip = std::nullopt, float rotation = 0.0f);
    // Forgets line images not drawn for a while.
    void EndFrame();

private:
    struct CachedLine {
        std::unique_ptr<Texture> texture;
        unsigned long long lastUsed = 0;
    };
    struct CachedLayout {
        TextLayout layout;
        unsigned long long lastUsed = 0;
    };
    TextLayout ComputeLayout(std::string_view text, const TextStyle& style, Vector2 box);
    // The one open font, set to that size and outline: every size shares one face (one face of the CJK
    // font per size cost a few hundred kilobytes each), so the font is used at once, never kept.
    TTF_Font* Font(int size, int outline);
    float LineWidth(TTF_Font* font, const std::string& line);
    TextLayout LayoutAt(const std::string& clean, int size, const TextStyle& style, Vector2 box);
    const Texture* LineTexture(const std::string& line, int size, int outline);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    bool ready_ = false;
    bool reportedMissing_ = false;
    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
    int fontOutline_ = 0;
    std::unordered_map<std::string, CachedLine> lines_;
    std::unordered_map<std::string, CachedLayout> layouts_;  // texts laid out again every frame cost nothing
    unsigned long long frame_ = 0;
};

}  // namespace tikkel
