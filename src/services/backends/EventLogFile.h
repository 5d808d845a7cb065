#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace tikkel {

// An append-only file of lines, flushed after every line so a crash loses at most the line being
// written. It never grows past `maxBytes`: when the next line would not fit, the file becomes
// "NAME.1" (replacing the one before) and a new one starts, so at most twice that stays on disk.
class EventLogFile {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 4u << 20;

    explicit EventLogFile(std::filesystem::path path, std::uintmax_t maxBytes = kDefaultMaxBytes);

    bool Append(std::string_view line);
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path previousPath() const { return path_.string() + ".1"; }

private:
    void StartAnew();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    std::uintmax_t size_ = 0;
    std::ofstream out_;
    bool reported_ = false;
};

}  // namespace tikkel
