#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tikkel {

// The names the characters of a night wear: `count` distinct names drawn from the remote list. A list
// with too few distinct names is topped up with numbered ones ("Player 1", ...), so the draw always ends.
std::vector<std::string> DrawBotNames(const std::vector<std::string>& pool, std::size_t count);

}  // namespace tikkel
