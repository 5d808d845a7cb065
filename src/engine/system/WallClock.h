#pragma once

#include <chrono>
#include <ctime>

namespace tikkel {

// The calendar the game reads (the day of a daily reward, the time stamped on an analytics event).
// Normally the system clock; a run that must be reproducible fixes it instead, so that it starts at a
// chosen moment and moves on with the game's real-time clock, and the same script then sees the same
// days and times on any machine, on any date, in any time zone.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // The fields of Now(): local time on the system clock, UTC on a fixed one.
    static std::tm Calendar();

    // From now on the calendar reads `start` plus the real (unscaled) game time since this call.
    static void Fix(TimePoint start);
    static void Release();
    static bool fixed() { return fixed_; }

private:
    static inline bool fixed_ = false;
    static inline TimePoint start_{};
    static inline double startGameSeconds_ = 0.0;
};

}  // namespace tikkel
