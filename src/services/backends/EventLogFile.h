#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace tikkel {

// An append-only file of lines, flushed after every line so a crash loses at most the line being
// written.
class EventLogFile {
public:
    explicit EventLogFile(std::filesystem::path path);

    bool Append(std::string_view line);
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::ofstream out_;
    bool reported_ = false;
};

}  // namespace tikkel
