#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tikkel {

// File helpers and the game's well-known folders.
class FileSystem {
public:
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    // Writes through a temporary file and a rename, so a crash leaves either the old or the new file.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents);

    // Per-user data folder: set by --data-dir, else <PREFIX>_DATA_DIR, else $XDG_DATA_HOME/<folder>
    // (~/.local/share/<folder>), with the prefix and folder of the app's identity. Created on first use.
    static std::filesystem::path DataDirectory();
    static void SetDataDirectory(std::filesystem::path directory);

    // Content folder: <PREFIX>_ASSETS_DIR, else the one the app found (an installed game's), else the source
    // tree's assets folder the game was built from.
    static std::filesystem::path AssetsDirectory();
    static void SetAssetsDirectory(std::filesystem::path directory);
    static std::optional<std::string> ReadAsset(std::string_view relativePath);
};

}  // namespace tikkel
