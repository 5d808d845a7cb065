#pragma once

#include "engine/core/Component.h"

namespace tikkel {

// Keeps the match view at its height on wide screens and widens it on tall ones, so a phone held
// upright still sees a corridor's width either side of the player.
class ViewFit : public Component {
public:
    float halfHeight = 8.5f;
    float minHalfWidth = 10.0f;

    void LateUpdate() override;
};

}  // namespace tikkel
