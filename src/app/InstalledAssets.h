#pragma once

#include <filesystem>
#include <optional>

namespace tikkel {

// An installed game keeps its content beside its binary, at the prefix's share/tikkel-nights/assets; a game
// run from its build folder has none there and reads the source tree's.
std::optional<std::filesystem::path> InstalledAssetsDirectory();

}  // namespace tikkel
