/*
 * Ties a coroutine's awaits to its scheduler entry. A time, frame or condition wait is written
 * into the entry before the coroutine suspends, and control then falls back to the scheduler.
 * Awaiting another routine points entry->current at the child and jumps into it; when the child
 * ends, the final awaiter points it back at the parent. One entry thus serves the whole chain.
 */
#include "engine/routine/Routine.h"

#include <cassert>
#include <exception>
#include <string>

#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/system/Log.h"

namespace tikkel {

using Promise = Routine::promise_type;

std::coroutine_handle<> Promise::FinalAwaiter::await_suspend(Handle self) noexcept {
    Promise& promise = self.promise();
    RoutineEntry* entry = promise.entry;
    // After an error the parent must not carry on: unhandled_exception sets failed before the
    // final suspend, so control returns to the scheduler, which kills the chain.
    if (promise.parent && entry && !entry->failed) {
        entry->current = promise.parent;
        return promise.parent;  // the awaiting routine carries on at once
    }
    if (entry) entry->finished = true;
    return std::noop_coroutine();
}

void Promise::unhandled_exception() {
    std::string what = "unknown error";
    try {
        // Rethrown only to learn its type; anything not derived from std::exception keeps the text
        // "unknown error".
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Routine stopped by an error: " + what);
    if (entry) entry->failed = true;
}

Promise::WaitAwaiter Promise::await_transform(WaitForSeconds wait) {
    assert(entry && "a routine must be started with StartRoutine");
    // An absolute end time: 0.5 seconds awaited at time 2.0 gives 2.5.
    entry->until = Time::time() + wait.seconds;
    entry->scheduler->Suspend(*entry, WaitKind::GameSeconds);
    return {entry};
}

Promise::WaitAwaiter Promise::await_transform(WaitForSecondsRealtime wait) {
    assert(entry && "a routine must be started with StartRoutine");
    entry->until = Time::unscaledTime() + wait.seconds;
    entry->scheduler->Suspend(*entry, WaitKind::RealSeconds);
    return {entry};
}

Promise::WaitAwaiter Promise::await_transform(NextFrame) {
    assert(entry && "a routine must be started with StartRoutine");
    entry->scheduler->Suspend(*entry, WaitKind::Frame);
    return {entry};
}

Promise::WaitAwaiter Promise::await_transform(EndOfFrame) {
    assert(entry && "a routine must be started with StartRoutine");
    entry->scheduler->Suspend(*entry, WaitKind::EndOfFrame);
    return {entry};
}

Promise::WaitAwaiter Promise::await_transform(WaitUntil wait) {
    assert(entry && "a routine must be started with StartRoutine");
    entry->condition = std::move(wait.condition);
    entry->scheduler->Suspend(*entry, WaitKind::Until);
    return {entry};
}

Promise::WaitAwaiter Promise::await_transform(WaitWhile wait) {
    assert(entry && "a routine must be started with StartRoutine");
    entry->condition = std::move(wait.condition);
    entry->scheduler->Suspend(*entry, WaitKind::While);
    return {entry};
}

std::coroutine_handle<> Promise::ChildAwaiter::await_suspend(Handle parentHandle) noexcept {
    RoutineEntry* entry = parentHandle.promise().entry;
    child.promise().parent = parentHandle;
    child.promise().entry = entry;
    // The scheduler resumes entry->current, so it must name the innermost routine, not the parent
    // waiting for it.
    entry->current = child;
    return child;  // run the child straight away, up to its first wait
}

}  // namespace tikkel
