#pragma once

#include <string>

#include "engine/core/Component.h"

namespace tikkel {

// Tells the player, in one short message, that their progress could not be saved (a full disk, a
// read-only folder), once for each new problem rather than after every failed save; the game goes on.
// Lives beside the toast on the long-lived services object.
class SaveProblemNotice : public Component {
public:
    static constexpr double kHoldSeconds = 4.0;

    static std::string Message(const std::string& problem) { return "Progress not saved: " + problem; }

    void Update() override;

private:
    int told_ = 0;
};

}  // namespace tikkel
