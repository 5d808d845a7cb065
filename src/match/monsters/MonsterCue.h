#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace tikkel {

class WorldText;

// A monster's important sounds shown over its head for a moment (a cry as it starts a chase, the
// snap of a catch), so a player with the sound off still notices them.
class MonsterCue : public Component {
public:
    static constexpr float kShowSeconds = 1.2f;

    Ref<WorldText> label;

    void Show(const std::string& glyph);
    bool Showing() const;

    void OnDisable() override;

private:
    Routine HideLater();
    RoutineHandle hide_;
};

}  // namespace tikkel
