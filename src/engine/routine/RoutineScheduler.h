#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace tikkel {

class Component;

enum class WaitKind : uint8_t { None, GameSeconds, RealSeconds, Frame, EndOfFrame, Until, While };

// One started routine: the root coroutine it owns, the innermost one to resume, and what it waits for.
class RoutineScheduler;

struct RoutineEntry {
    uint64_t id = 0;
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;  // cleared when the entry dies; routines die before their owner does
    std::coroutine_handle<> root;
    std::coroutine_handle<> current;
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    uint64_t queuedFrame = 0;
    uint64_t queuedSerial = 0;
    std::function<bool()> condition;
    bool running = false;
    bool finished = false;
    bool failed = false;
    bool dead = false;
};

// Resumes routines once per frame (after Update) and at the end of the frame.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);
    bool IsRunning(RoutineHandle handle) const;

    void TickFrame();
    void TickEndOfFrame();
    size_t Count() const;
    void StopEverything();

    // Called by the awaiters while a routine suspends.
    void Suspend(RoutineEntry& entry, WaitKind kind);

private:
    void Resume(RoutineEntry& entry);
    void Kill(RoutineEntry& entry);
    void Compact();

    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    uint64_t nextId_ = 1;
    uint64_t serial_ = 0;
    bool hasDead_ = false;
};

}  // namespace tikkel
