/*
 * Looks for the assets folder at a compile-time path relative to the running binary and returns
 * nothing when SDL gives no base path or no directory is there.
 */
#include "app/InstalledAssets.h"

#include <SDL.h>

#include <memory>
#include <system_error>

namespace tikkel {

std::optional<std::filesystem::path> InstalledAssetsDirectory() {
    // SDL allocates this string and leaves freeing it to the caller.
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    if (!base) return std::nullopt;
    const std::filesystem::path assets = std::filesystem::path(base.get()) / TIKKEL_ASSETS_FROM_BINARY;
    std::error_code error;
    if (!std::filesystem::is_directory(assets, error)) return std::nullopt;
    return std::filesystem::weakly_canonical(assets, error);
}

}  // namespace tikkel
