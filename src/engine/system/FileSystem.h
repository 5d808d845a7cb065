#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tikkel {

// File helpers and the game's well-known folders.
class FileSystem {
public:
    // Nothing the game reads comes near this; a larger file (or an endless one) is refused unread.
    static constexpr size_t kMaxReadBytes = 64u << 20;
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    // Writes through a temporary file of this process, a flush, a rename and a flush of the folder, so a
    // crash or a power cut leaves either the old or the new file, the new one is on disk on return, and
    // two writers never share a temporary.
    // On failure `problem`, when given, says why ("No space left on device").
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents,
                                std::string* problem = nullptr);
    // Moves a file that cannot be used out of the way ("NAME.unreadable", then "-2", "-3"...) so it is
    // never overwritten and can still be rescued; the new path, or nothing when it could not be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
    // Removes the temporary files an interrupted WriteFileAtomic left in the folder. Only the one game
    // that holds the folder (DataFolderLock) may call it.
    static void RemoveLeftoverTemporaryFiles(const std::filesystem::path& directory);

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
