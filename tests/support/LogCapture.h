/*
 * Lets a test look at what the code logs. Each message passed to the log's sinks is stored with
 * its level in the order it came, from construction until destruction, and a test searches the
 * list or reads it directly.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/system/Log.h"

namespace tikkel::test {

// Collects the log's messages while it lives, without printing them.
class LogCapture {
public:
    LogCapture() {
        Log::SetConsoleEnabled(false);
        sink_ = Log::AddSink([this](LogLevel level, std::string_view message) {
            // The text is copied because a string_view does not own its characters and may dangle
            // after the call.
            messages.push_back({level, std::string(message)});
        });
    }
    ~LogCapture() {
        Log::RemoveSink(sink_);
        Log::SetConsoleEnabled(true);
    }
    // The sink holds this object's address, so a copy would not be registered and would remove the
    // original's sink when destroyed.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Message {
        LogLevel level;
        std::string text;
    };
    std::vector<Message> messages;

    // Needs the whole text and the level to match; ContainsText takes a part of the text at any
    // level.
    bool Contains(LogLevel level, const std::string& text) const {
        for (const Message& m : messages)
            if (m.level == level && m.text == text) return true;
        return false;
    }
    bool ContainsText(const std::string& part) const {
        for (const Message& m : messages)
            if (m.text.find(part) != std::string::npos) return true;
        return false;
    }

private:
    int sink_ = 0;
};

}  // namespace tikkel::test
