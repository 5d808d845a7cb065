#pragma once

#include <filesystem>
#include <string>

namespace tikkel {

// The state of a running game as one JSON object: scene, time, timeScale, ui, save, objects, texts, events.
class StateDump {
public:
    static std::string ToJson();
    static bool Write(const std::filesystem::path& path);
};

}  // namespace tikkel
