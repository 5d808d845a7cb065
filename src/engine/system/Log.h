#pragma once

#include <functional>
#include <string_view>

namespace tikkel {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The game's log: plain messages with a level, printed to stderr and handed to any extra sinks.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Messages below this level are dropped (default Info; TIKKEL_LOG_LEVEL=debug|info|warning|error).
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();
    // Turns printing to stderr on or off; sinks still get every message at or above the level.
    static void SetConsoleEnabled(bool enabled);
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static std::string_view LevelName(LogLevel level);
};

}  // namespace tikkel
