#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "services/backends/EventCollector.h"
#include "services/backends/EventLogFile.h"
#include "services/backends/SdkParameter.h"

namespace tikkel {

// The desktop stand-in of an analytics SDK: every event becomes one JSON line
// {"time", "name", "parameters"} appended to a file, then (when a collector address is set) is
// queued for the collector. The file is written first, so a failing collector loses nothing.
class EventJournal {
public:
    EventJournal(std::filesystem::path file, const EventCollectorSettings& collector);

    void Record(std::string_view name, const std::vector<SdkParameter>& parameters);

    const std::filesystem::path& path() const { return file_.path(); }
    // Null when no collector address is set.
    const EventCollector* collector() const { return collector_.get(); }

private:
    EventLogFile file_;
    std::unique_ptr<EventCollector> collector_;
};

}  // namespace tikkel
