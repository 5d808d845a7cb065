#pragma once

#include <string>
#include <string_view>

namespace tikkel {

// Who the engine is running, as the app tells it first thing at start: the engine itself names no game.
struct AppIdentity {
    std::string title;              // shown to the player: the window's title
    std::string dataFolder;         // the per-user data folder's name under $XDG_DATA_HOME
    std::string environmentPrefix;  // the prefix of the variables that override the engine's defaults

    static void Set(AppIdentity identity);
    // Until the app says otherwise: an unnamed app with a "game" folder and no environment overrides.
    static const AppIdentity& Get();
    // The variable PREFIX_NAME ("TIKKEL_DATA_DIR" for "DATA_DIR"), or null when it is unset or empty.
    static const char* Environment(std::string_view name);
};

}  // namespace tikkel
