#include "engine/system/WallClock.h"

#include "engine/core/Time.h"

namespace tikkel {

WallClock::TimePoint WallClock::Now() {
    if (!fixed_) return std::chrono::system_clock::now();
    // To the millisecond: the sum of many frame steps is a hair off whole seconds.
    const std::chrono::duration<double> since(Time::unscaledTime() - startGameSeconds_);
    return start_ + std::chrono::round<std::chrono::milliseconds>(since);
}

std::tm WallClock::Calendar() {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(Now());
    std::tm fields{};
    if (fixed_)
        gmtime_r(&seconds, &fields);
    else
        localtime_r(&seconds, &fields);
    return fields;
}

void WallClock::Fix(TimePoint start) {
    fixed_ = true;
    start_ = start;
    startGameSeconds_ = Time::unscaledTime();
}

void WallClock::Release() {
    fixed_ = false;
}

}  // namespace tikkel
