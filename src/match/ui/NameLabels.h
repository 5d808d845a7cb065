#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace tikkel {

class WorldText;

// Keeps the names over the characters' heads readable in a crowd (the race starts with sixteen of
// them on one spot): a label that would overlap one already shown fades out until it has room again.
// The player's own always shows; the others keep their place while they show, and the rest give way
// by distance from the player, nearest first. The bots' speech bubbles give way to every name, and to
// each other, the same way.
class NameLabels : public Component {
public:
    static constexpr float kFadePerSecond = 6.0f;
    static constexpr float kPadding = 0.15f;  // world units kept clear round every shown label

    // The box a label's text takes in the world, estimated from its characters (ideographs are about
    // twice as wide as Latin letters) so that no renderer is needed to lay it out.
    static Vector2 LabelSize(const WorldText& label);
    // Which labels may show, by priority order: each one that overlaps none shown before it.
    static std::vector<bool> Arrange(const std::vector<Vector2>& centres, const std::vector<Vector2>& sizes);

    void LateUpdate() override;
};

}  // namespace tikkel
