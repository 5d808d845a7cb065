/*
 * Runs routines through entries, one for each started coroutine and the children it awaits. Start
 * runs a routine at once up to its first wait, Suspend records that wait, and TickFrame and
 * TickEndOfFrame resume the entries whose wait is over. Killing an entry marks it dead and
 * destroys its coroutine, or leaves that to Resume while the coroutine is still executing. Dead
 * entries stay listed until Compact erases them.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace tikkel {

namespace {
constexpr double kTimeEpsilon = 1e-7;  // a frame landing on the wait's end counts as reaching it
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId_++;
    entry->scheduler = this;
    entry->owner = owner;
    entry->root = handle;
    entry->current = handle;
    handle.promise().entry = entry.get();
    if (owner) ++owner->routineCount_;
    RoutineEntry& ref = *entry;
    // Entries are held by pointer, so ref stays valid when the routine starts others and the
    // vector grows.
    entries_.push_back(std::move(entry));
    const RoutineHandle result{ref.id};
    Resume(ref);
    return result;
}

void RoutineScheduler::Suspend(RoutineEntry& entry, WaitKind kind) {
    entry.kind = kind;
    entry.queuedFrame = Time::frameCount();
    entry.queuedSerial = ++serial_;
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    entry.kind = WaitKind::None;
    entry.running = true;
    entry.current.resume();
    entry.running = false;
    // Must follow the clearing of running, or Kill would put off the destruction again.
    if (entry.finished || entry.failed || entry.dead) Kill(entry);
}

void RoutineScheduler::Kill(RoutineEntry& entry) {
    // Kill can run twice for one entry, first from a stop inside the routine and then from Resume;
    // the owner's count must drop only once.
    if (!entry.dead) {
        entry.dead = true;
        hasDead_ = true;
        if (entry.owner) --entry.owner->routineCount_;
        entry.owner = nullptr;
        entry.condition = nullptr;
    }
    // A routine that stops itself is destroyed once it has suspended.
    if (!entry.running && entry.root) {
        // The handles are cleared first because destroying the frame runs its locals' destructors,
        // which may call back in here. An awaited child goes too, as its Routine lives in the
        // parent's frame.
        auto root = entry.root;
        entry.root = {};
        entry.current = {};
        root.destroy();
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& entry : entries_)
        if (entry->id == handle.id && !entry->dead) {
            Kill(*entry);
            return;
        }
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner.routineCount_ == 0) return;
    // Each Kill lowers routineCount_, which ends the scan at the owner's last routine.
    for (size_t i = 0; i < entries_.size() && owner.routineCount_ > 0; ++i)
        if (entries_[i]->owner == &owner) Kill(*entries_[i]);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == handle.id && !e->dead; });
}

void RoutineScheduler::TickFrame() {
    const uint64_t frame = Time::frameCount();
    const double now = Time::time();
    const double realNow = Time::unscaledTime();
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *entries_[i];
        // A wait begun in frame 10 is first looked at in frame 11, so even a wait of zero seconds
        // lasts until the next frame.
        if (e.dead || e.running || e.queuedFrame >= frame) continue;
        bool ready = false;
        switch (e.kind) {
            case WaitKind::GameSeconds:
                ready = now + kTimeEpsilon >= e.until;
                break;
            case WaitKind::RealSeconds:
                ready = realNow + kTimeEpsilon >= e.until;
                break;
            case WaitKind::Frame:
                ready = true;
                break;
            case WaitKind::Until:
                // An empty condition never becomes ready here, while in the While case it ends the
                // wait.
                ready = e.condition && e.condition();
                break;
            case WaitKind::While:
                ready = !e.condition || !e.condition();
                break;
            case WaitKind::EndOfFrame:
            case WaitKind::None:
                break;
        }
        // The condition may have stopped this very routine.
        if (ready && !e.dead) {
            // Cleared before resuming, since the routine may store its next condition while it
            // runs.
            e.condition = nullptr;
            Resume(e);
        }
    }
    Compact();
}

void RoutineScheduler::TickEndOfFrame() {
    const uint64_t startSerial = serial_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *entries_[i];
        // Waits queued during this pass are left for the next: if serial_ was 7 at the start, a
        // new one gets 8 and is skipped.
        if (!e.dead && !e.running && e.kind == WaitKind::EndOfFrame && e.queuedSerial <= startSerial)
            Resume(e);
    }
    Compact();
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }));
}

void RoutineScheduler::StopEverything() {
    for (auto& entry : entries_) Kill(*entry);
    Compact();
}

void RoutineScheduler::Compact() {
    if (!hasDead_) return;
    hasDead_ = false;
    std::erase_if(entries_, [](const auto& e) { return e->dead && !e->running; });
    // Entries that are dead but still executing were kept, and their later Kill does not set the
    // flag again, so it is worked out anew here.
    hasDead_ = std::any_of(entries_.begin(), entries_.end(), [](const auto& e) { return e->dead; });
}

}  // namespace tikkel
