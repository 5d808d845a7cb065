/*
 * Turns strings into textured quads in a draw list. Draw gets a layout (line breaks, font size,
 * widths), fetches a white texture for each non-empty line, and places it tinted, with any outline
 * or shadow beneath. Layouts and line textures are cached separately and stamped with the current
 * frame, and EndFrame advances that frame and drops entries long unused. One font handle is shared
 * by everything and switched between sizes and outlines, so code here must ask Font for the state
 * it needs before measuring or rendering.
 */
#include "engine/text/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/system/AppIdentity.h"
#include "engine/system/Log.h"
#include "engine/text/FontLocator.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"

namespace tikkel {
namespace {

constexpr int kLargestSize = 512;
constexpr unsigned long long kKeepUnusedFrames = 120;

Vector2 AlignedOrigin(const TextStyle& style, const Rect& box, float lineWidth, float blockHeight,
                      size_t index, float lineHeight) {
    float x = box.x;
    if (style.align == TextAlign::Center) x += (box.width - lineWidth) * 0.5f;
    if (style.align == TextAlign::Right) x += box.width - lineWidth;
    float y = box.y;
    if (style.verticalAlign == TextVerticalAlign::Middle) y += (box.height - blockHeight) * 0.5f;
    if (style.verticalAlign == TextVerticalAlign::Bottom) y += box.height - blockHeight;
    return {std::round(x), std::round(y + static_cast<float>(index) * lineHeight)};
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    // Opens the font straight away, so SDL_ttf must be started before construction. If this fails,
    // Draw does nothing for this object's lifetime.
    ready_ = Font(16, 0) != nullptr;
}

TextRenderer::~TextRenderer() {
    lines_.clear();
    if (font_) TTF_CloseFont(font_);
}

std::string TextRenderer::FindFontPath() {
    return FontLocator::Find();
}

// Returns the shared handle set to this size and outline, or null. A later call may change the
// same handle, so don't hold on to it across calls.
TTF_Font* TextRenderer::Font(int size, int outline) {
    size = std::clamp(size, 1, kLargestSize);
    // One failed opening is remembered, so the error is logged once and the file isn't tried again
    // every frame.
    if (!font_ && !reportedMissing_) {
        font_ = TTF_WasInit() ? TTF_OpenFontIndex(fontPath_.c_str(), size, 0) : nullptr;
        if (!font_) {
            Log::Error("Font " + fontPath_ +
                       " cannot be opened: " + (TTF_WasInit() ? TTF_GetError() : "SDL_ttf is not started") +
                       " (set " + AppIdentity::Get().environmentPrefix + "_FONT to a font file)");
            reportedMissing_ = true;
            return nullptr;
        }
        fontSize_ = size;
    }
    if (!font_) return nullptr;
    // Each change empties the font's glyph cache; laid-out texts and drawn lines are cached above it.
    if (size != fontSize_ && TTF_SetFontSize(font_, size) == 0) fontSize_ = size;
    if (outline != fontOutline_) {
        TTF_SetFontOutline(font_, outline);
        fontOutline_ = outline;
    }
    // If the size change failed, fontSize_ still holds the old size; null then keeps callers from
    // measuring or rendering at the wrong one.
    return fontSize_ == size ? font_ : nullptr;
}

float TextRenderer::LineWidth(TTF_Font* font, const std::string& line) {
    if (!font || line.empty()) return 0.0f;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, line.c_str(), &w, &h);
    return static_cast<float>(w);
}

TextLayout TextRenderer::LayoutAt(const std::string& clean, int size, const TextStyle& style, Vector2 box) {
    TextLayout layout;
    layout.fontSize = size;
    // Outline 0 makes the widths those of the bare text, even if an outlined line was rendered
    // just before.
    TTF_Font* font = Font(size, 0);
    // This empty layout keeps fits at true, so the search for a smaller size ends at once when
    // there is no font.
    if (!font) return layout;
    layout.lineHeight = static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing;
    // Zero tells LineBreaker to break at line feeds only, so an unwrapped line can be wider than
    // the box and fail the fit test below.
    const float maxWidth = style.wrap ? box.x : 0.0f;
    for (std::string& line :
         LineBreaker::Break(clean, maxWidth, [&](const std::string& s) { return LineWidth(font, s); })) {
        const float width = LineWidth(font, line);
        layout.size.x = std::max(layout.size.x, width);
        layout.lines.push_back({std::move(line), width});
    }
    layout.size.y = layout.lineHeight * static_cast<float>(layout.lines.size());
    // A box side of zero or less sets no limit. The half unit of slack stops small fractional
    // differences from shrinking the text.
    layout.fits =
        (box.x <= 0.0f || layout.size.x <= box.x + 0.5f) && (box.y <= 0.0f || layout.size.y <= box.y + 0.5f);
    return layout;
}

TextLayout TextRenderer::Layout(std::string_view text, const TextStyle& style, Vector2 box) {
    // Only what changes the line breaks and the size is in the key; colours and effects are not.
    std::string key = std::to_string(style.fontSize) + ' ' + std::to_string(style.minFontSize) + ' ' +
                      std::to_string(style.autoSize) + std::to_string(style.wrap) + ' ' +
                      std::to_string(style.lineSpacing) + ' ' + std::to_string(box.x) + ' ' +
                      std::to_string(box.y) + '\n';
    // The line feed ends the numeric part of the key, so digits at the start of the text can't be
    // mistaken for a setting.
    key += text;
    auto it = layouts_.find(key);
    if (it == layouts_.end())
        it = layouts_.emplace(std::move(key), CachedLayout{ComputeLayout(text, style, box), 0}).first;
    // Stamped on hits as well as misses, since EndFrame judges an entry by its last use.
    it->second.lastUsed = frame_;
    return it->second.layout;
}

TextLayout TextRenderer::ComputeLayout(std::string_view text, const TextStyle& style, Vector2 box) {
    const std::string clean = Utf8::Sanitize(text);
    const int largest = std::max(1, style.fontSize);
    if (!style.autoSize) return LayoutAt(clean, largest, style, box);
    TextLayout best = LayoutAt(clean, largest, style, box);
    if (best.fits) return best;
    // The largest size that fits, searched between the minimum and the size asked for.
    int low = std::clamp(style.minFontSize, 1, largest), high = largest - 1;
    best = LayoutAt(clean, low, style, box);
    // Even the smallest size is too big: the caller gets that layout with fits false, and the text
    // overflows.
    if (!best.fits) return best;
    // low is a size known to fit and best is its layout; sizes above high are ruled out, taking it
    // that larger text never fits where smaller text did not.
    while (low < high) {
        // Rounds up so that the range always shrinks: with low 20 and high 21, mid is 21, whereas
        // rounding down would give 20 and repeat forever.
        const int mid = (low + high + 1) / 2;
        TextLayout candidate = LayoutAt(clean, mid, style, box);
        if (candidate.fits) {
            low = mid;
            best = std::move(candidate);
        } else {
            high = mid - 1;
        }
    }
    return best;
}

// Measures at the requested font size, with no shrinking and no height limit; a maxWidth of zero
// or less also lifts the width limit.
Vector2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    TextStyle unbounded = style;
    unbounded.autoSize = false;
    return Layout(text, unbounded, {maxWidth, 0.0f}).size;
}

// Colour is not in the key: lines are rendered white and tinted when drawn, so one texture serves
// every colour. A null result is cached too and is not retried while its entry lives.
const Texture* TextRenderer::LineTexture(const std::string& line, int size, int outline) {
    std::string key = std::to_string(size) + '/' + std::to_string(outline) + '/' + line;
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        TTF_Font* font = Font(size, outline);
        SDL_Surface* surface =
            font ? TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        it = lines_.emplace(std::move(key), CachedLine{Texture::FromSurface(renderer_, surface), 0}).first;
        SDL_FreeSurface(surface);
    }
    it->second.lastUsed = frame_;
    return it->second.texture.get();
}

void TextRenderer::Draw(DrawList& list, SortKey key, std::string_view text, const TextStyle& style,
                        const Rect& box, std::optional<Rect> clip, float rotation) {
    if (!ready_ || style.color.a <= 0.0f) return;
    const TextLayout layout = Layout(text, style, box.size());
    // An outline is at least one pixel wide: a width of 0.3 becomes 1, and 2.6 becomes 3.
    const int outline = style.effect == TextEffect::Outline
                            ? std::max(1, static_cast<int>(std::lround(style.outlineWidth)))
                            : 0;
    // The effect fades with the text: alphas of 0.5 and 0.5 give 0.25.
    const Color effectColor = style.effectColor.WithAlpha(style.effectColor.a * style.color.a);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        // Blank lines draw nothing but still take up a row, because the position comes from the
        // index i.
        if (line.text.empty()) continue;
        const Vector2 origin = AlignedOrigin(style, box, line.width, layout.size.y, i, layout.lineHeight);
        const Texture* body = LineTexture(line.text, layout.fontSize, 0);
        if (!body) continue;
        auto place = [&](const Texture* texture, Vector2 at, Color tint) {
            TextureDraw draw;
            draw.texture = texture;
            draw.dest = {at.x, at.y, static_cast<float>(texture->width()),
                         static_cast<float>(texture->height())};
            draw.tint = tint;
            // Every line turns about the box's centre, so a turned paragraph keeps its shape.
            draw.rotation = rotation;
            // The pivot is a fraction of the line's own quad and may lie outside it: with the box
            // centre at (200, 100) and a quad at (100, 60) sized 80 by 20, it is (1.25, 2).
            draw.pivot = {(box.center().x - draw.dest.x) / draw.dest.width,
                          (box.center().y - draw.dest.y) / draw.dest.height};
            list.Texture(key, draw, clip);
        };
        if (outline > 0) {
            // The outlined texture extends past the plain one by the outline width on each side,
            // so it moves up and left by that much to stay centred behind the text.
            if (const Texture* ring = LineTexture(line.text, layout.fontSize, outline))
                place(ring, origin - Vector2{static_cast<float>(outline), static_cast<float>(outline)},
                      effectColor);
        } else if (style.effect == TextEffect::Shadow) {
            place(body, origin + style.shadowOffset, effectColor);
        }
        // Added after the ring or shadow so that the text itself lies on top.
        place(body, origin, style.color);
    }
}

void TextRenderer::EndFrame() {
    ++frame_;
    // Sweeps the caches only every 60th frame. An entry last used in frame 10 survives the sweep
    // at 120 (110 frames old) and goes at 180 (170 frames old). Textures used in the frame just
    // ended are one frame old here, so they are kept.
    if (frame_ % 60 != 0) return;
    const auto stale = [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepUnusedFrames; };
    std::erase_if(lines_, stale);
    std::erase_if(layouts_, stale);
}

}  // namespace tikkel
