#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace tikkel::test {

struct GameRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the real game binary (the build's, unless told another) with its own data folder and device id, as a
// player's machine would; `launcher` goes before it, inside that environment ("xvfb-run -a", "env -u
// DISPLAY", "VAR=value").
inline GameRun RunGame(const std::string& arguments, const std::filesystem::path& dataDir,
                       const std::string& launcher = "",
                       const std::filesystem::path& binary = TIKKEL_GAME_BINARY) {
    const std::string command = "TIKKEL_DEVICE_ID=test-device TIKKEL_DATA_DIR='" + dataDir.string() + "' " +
                                launcher + " '" + binary.string() + "' " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A fresh folder under the system temp dir, removed when the test ends.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& name)
        // The process id keeps parallel runs (two checkouts, two presets) out of each other's way.
        : path_(std::filesystem::temp_directory_path() /
                ("tikkel-e2e-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path Write(const std::string& file, const std::string& text) const {
        std::ofstream(path_ / file) << text;
        return path_ / file;
    }

private:
    std::filesystem::path path_;
};

struct Point {
    double x = 0.0, y = 0.0;
};

// Where a dump found the object of that path (or whose path ends with "/" + path); far away when it is
// missing or the dump unreadable.
inline Point PositionOf(const std::filesystem::path& dump, const std::string& path) {
    std::ifstream in(dump);
    const auto state = nlohmann::json::parse(in, nullptr, false);
    if (state.is_discarded()) return {1e9, 1e9};
    for (const auto& object : state["objects"]) {
        const std::string found = object.value("path", "");
        if (found == path || found.ends_with("/" + path))
            return {object["position"][0], object["position"][1]};
    }
    return {1e9, 1e9};
}

}  // namespace tikkel::test
