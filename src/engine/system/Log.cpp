/*
 * Filters messages by level and passes them to stderr and to the registered sinks, all through one
 * process-wide state made on first use. That first use also reads the starting level from the
 * environment, so the app's identity must be set before anything logs or changes a log setting.
 * Nothing here locks the state.
 */
#include "engine/system/Log.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/system/AppIdentity.h"

namespace tikkel {
namespace {

LogLevel LevelFromEnvironment() {
    const char* value = AppIdentity::Environment("LOG_LEVEL");
    if (!value) return LogLevel::Info;
    const std::string level = value;
    if (level == "debug") return LogLevel::Debug;
    if (level == "warning") return LogLevel::Warning;
    if (level == "error") return LogLevel::Error;
    // An unknown word falls back to the default level, as does "info".
    return LogLevel::Info;
}

struct LogState {
    LogLevel minLevel = LevelFromEnvironment();
    bool console = true;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    if (level < s.minLevel) return;
    if (s.console)
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LevelName(level).size()),
                     LevelName(level).data(), static_cast<int>(message.size()), message.data());
    // A sink may remove itself while being called, so walk a copy.
    const auto sinks = s.sinks;
    // Sinks run in the order they were added, because the map sorts by id and ids only grow. One
    // added during this loop first hears the next message.
    for (const auto& [id, sink] : sinks) sink(level, message);
}

void Log::SetMinLevel(LogLevel level) {
    State().minLevel = level;
}
LogLevel Log::MinLevel() {
    return State().minLevel;
}
void Log::SetConsoleEnabled(bool enabled) {
    State().console = enabled;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    const int id = s.nextSink++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    // An id that is not registered is ignored.
    State().sinks.erase(id);
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enum.
    return "info";
}

}  // namespace tikkel
