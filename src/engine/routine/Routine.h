#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace tikkel {

struct RoutineEntry;

// Waits a routine can co_await. Game-time waits stop while the time scale is 0; real-time ones do not.
struct WaitForSeconds {
    double seconds;
};
struct WaitForSecondsRealtime {
    double seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// Identifies a started routine so it can be stopped; 0 is "none".
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// A straight-line behaviour written as a C++20 coroutine:
//   Routine Blink() { while (true) { co_await WaitForSeconds{0.5}; Toggle(); } }
// Start it with Component::StartRoutine. Inside a routine, `co_await Other()` runs Other to its end first.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct WaitAwaiter {
            RoutineEntry* entry;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(WaitForSeconds wait);
        WaitAwaiter await_transform(WaitForSecondsRealtime wait);
        WaitAwaiter await_transform(NextFrame wait);
        WaitAwaiter await_transform(EndOfFrame wait);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(WaitWhile wait);

        struct ChildAwaiter {
            Handle child;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parentHandle) noexcept;
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine&& child) { return ChildAwaiter{child.handle_}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace tikkel
