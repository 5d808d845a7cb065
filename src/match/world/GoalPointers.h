#pragma once

#include <optional>

namespace tikkel {

// Whether the pointers to a night's open goals (mission points, machines) show now: in the last 30 s of a
// Tikkel player's night, and never once the night is decided. Nothing to say (nullopt) when no Tikkel
// night is being played, so a pointer keeps what it had.
std::optional<bool> GoalPointersDue();

}  // namespace tikkel
