#pragma once

#include <string_view>

namespace tikkel {

// The services' own log channel: every line carries the framework's tag so service chatter can be
// told apart from the game's messages.
class FrameworkLog {
public:
    static constexpr std::string_view kPattern = "Tag Orvane log {0}";
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
};

}  // namespace tikkel
