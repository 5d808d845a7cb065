/*
 * Counts a wait down frame by frame in unscaled time, skipping frames while the app is unfocused
 * or paused.
 */
#include "minitasks/ForegroundClock.h"

#include "engine/core/Time.h"
#include "engine/input/AppLifecycle.h"

namespace tikkel {

Routine WaitForegroundSeconds(double seconds) {
    double left = seconds;
    while (left > 0.0) {
        co_await NextFrame{};
        if (AppLifecycle::focused() && !AppLifecycle::paused()) left -= Time::unscaledDeltaTime();
    }
}

}  // namespace tikkel
