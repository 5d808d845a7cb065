#include "services/backends/EventLogFile.h"

#include <system_error>

#include "engine/system/Log.h"

namespace tikkel {

EventLogFile::EventLogFile(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code error;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), error);
    out_.open(path_, std::ios::app | std::ios::binary);
}

bool EventLogFile::Append(std::string_view line) {
    if (out_.is_open()) {
        out_ << line << '\n';
        out_.flush();
    }
    if (out_.is_open() && out_.good()) return true;
    if (!reported_) Log::Error(path_.string() + ": cannot write the event log");
    reported_ = true;
    return false;
}

}  // namespace tikkel
