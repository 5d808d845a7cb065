/*
 * Serialises each event once in Record and hands the same text to the log file and the collector,
 * so both receive identical lines.
 */
#include "services/backends/EventJournal.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/system/WallClock.h"

namespace tikkel {
namespace {

// UTC with milliseconds, e.g. "2026-12-23T01:40:00.123Z".
std::string Now() {
    const auto now = WallClock::Now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    // strftime returns the 19 characters it wrote, so the milliseconds go right behind them; the
    // 24 characters and the terminator fit in 32.
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

}  // namespace

EventJournal::EventJournal(std::filesystem::path file, const EventCollectorSettings& collector)
    : file_(std::move(file)) {
    if (!collector.url.empty()) collector_ = std::make_unique<EventCollector>(collector);
}

void EventJournal::Record(std::string_view name, const std::vector<SdkParameter>& parameters) {
    nlohmann::ordered_json line;
    line["time"] = Now();
    line["name"] = name;
    // ordered_json keeps its keys in a vector, so adding another key to line after this could
    // leave values dangling.
    nlohmann::ordered_json& values = line["parameters"] = nlohmann::ordered_json::object();
    for (const SdkParameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    // Indent -1 keeps the object on one line, and line breaks inside strings are escaped. Invalid
    // UTF-8 is replaced, where the default handler would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    file_.Append(text);
    if (collector_) collector_->Post(text);
}

}  // namespace tikkel
