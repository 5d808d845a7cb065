/*
 * Shows a glyph on the label and hides it again through a delayed routine, or at once when the
 * component is disabled.
 */
#include "match/monsters/MonsterCue.h"

#include "engine/core/GameObject.h"
#include "engine/text/WorldText.h"

namespace tikkel {

void MonsterCue::Show(const std::string& glyph) {
    WorldText* text = label.Get();
    if (!text) return;
    text->text = glyph;
    text->SetEnabled(true);
    // Without this, a glyph shown at 1.0 s would vanish at 1.2 s with the earlier one, not at 2.2
    // s.
    StopRoutine(hide_);
    hide_ = StartRoutine(HideLater());
}

bool MonsterCue::Showing() const {
    return label && label->enabled();
}

void MonsterCue::OnDisable() {
    if (WorldText* text = label.Get()) text->SetEnabled(false);
}

Routine MonsterCue::HideLater() {
    co_await WaitForSeconds{kShowSeconds};
    if (WorldText* text = label.Get()) text->SetEnabled(false);
    hide_ = {};
}

}  // namespace tikkel
