#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tikkel {

struct AppOptions {
    bool headless = false;
    bool window = false;  // a window even under a script (which otherwise runs headless)
    bool demo = false;
    bool autoplay = false;  // the computer plays the player's tikkel
    bool help = false;
    std::optional<std::string> dataDir;
    std::optional<uint64_t> seed;
    std::optional<std::string> script;
    std::optional<std::string> scene;
    std::optional<std::string> screenshot;
    int width = 1280;
    int height = 720;
    bool sizeGiven = false;  // --size was on the command line (else the window opens at its remembered size)
};

// Reads the command line; on a bad argument returns false and says why.
bool ParseCommandLine(int argc, char** argv, AppOptions& options, std::string& error);
const char* Usage();

}  // namespace tikkel
