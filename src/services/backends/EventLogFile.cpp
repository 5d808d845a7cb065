/*
 * Appends lines to a file and counts its bytes in size_, which lets Append start a new file before
 * the limit is passed. The constructor takes the first count from what is already on disk.
 */
#include "services/backends/EventLogFile.h"

#include <system_error>

#include "engine/system/Log.h"

namespace tikkel {

EventLogFile::EventLogFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {
    std::error_code error;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), error);
    out_.open(path_, std::ios::app | std::ios::binary);
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    size_ = error ? 0 : size;
}

void EventLogFile::StartAnew() {
    out_.close();
    std::error_code error;
    std::filesystem::rename(path_, previousPath(), error);
    out_.open(path_, std::ios::trunc | std::ios::binary);
    size_ = 0;
}

bool EventLogFile::Append(std::string_view line) {
    const std::uintmax_t bytes = line.size() + 1;
    // The line break counts too: with a limit of 100 and 95 used, 4 characters fit and 5 start a
    // new file. An empty file is not replaced, so an overlong line goes into it whole.
    if (size_ > 0 && size_ + bytes > maxBytes_) StartAnew();
    if (out_.is_open()) {
        out_ << line << '\n';
        out_.flush();
        size_ += bytes;
    }
    if (out_.is_open() && out_.good()) return true;
    // Logged for the first failure only; later failures still return false.
    if (!reported_) Log::Error(path_.string() + ": cannot write the event log");
    reported_ = true;
    return false;
}

}  // namespace tikkel
