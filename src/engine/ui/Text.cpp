/*
 * Measures and draws a string through the render system's text renderer. PreferredSize and Paint
 * both take the string from Shown and the style from StyleAt, so measured and drawn text agree in
 * language and settings; they differ in scale, one pixel per unit against the painter's own.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/text/StringTable.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace tikkel {

TextStyle Text::StyleAt(float pixelScale, Color finalColor) const {
    TextStyle style;
    // Whole pixels, at least 1: a size of 36 at scale 0.5 gives 18, while 12 at 0.03 rounds to 0
    // and is raised to 1.
    style.fontSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale)));
    style.minFontSize = std::max(1, static_cast<int>(std::lround(minFontSize * pixelScale)));
    style.color = finalColor;
    style.align = align;
    style.verticalAlign = verticalAlign;
    style.wrap = wrap;
    style.autoSize = autoSize;
    style.lineSpacing = lineSpacing;
    style.effect = effect;
    // Multiplied by the text's alpha so that the outline or shadow fades together with the
    // letters.
    style.effectColor = effectColor.WithAlpha(effectColor.a * finalColor.a);
    style.outlineWidth = effectSize * pixelScale;
    style.shadowOffset = Vector2{effectSize, effectSize} * pixelScale;
    return style;
}

const std::string& Text::Shown() const {
    return translated ? StringTable::Shown(text) : text;
}

Vector2 Text::PreferredSize(float maxWidth) const {
    RenderSystem* render = RenderSystem::TryGet();
    if (!render || text.empty()) return {};
    // Measured at one pixel per unit: fonts are hinted, so this is close at any scale.
    return render->text().Measure(Shown(), StyleAt(1.0f, color_), maxWidth);
}

void Text::Paint(UiPainter& painter) const {
    if (text.empty()) return;
    const Color c = painter.FinalColor(*this);
    if (c.a <= 0.0f) return;
    const RectTransform& rt = rectTransform();
    float rotation = 0.0f;
    const Rect box = painter.OutputBoxUnturned(rt, rotation);
    painter.context().text.Draw(painter.context().drawList, painter.key(), Shown(),
                                StyleAt(painter.PixelScale(rt), c), box, painter.clip(), rotation);
}

}  // namespace tikkel
