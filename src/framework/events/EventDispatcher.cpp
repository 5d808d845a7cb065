/*
 * Keeps a process-wide table from event id to an ordered listener list and runs that list when the
 * event is posted. Registering, removing and posting share the one static state behind State(),
 * which has no lock, so calls must not overlap from different threads. A post holds its own
 * reference to the list and walks it by index, because a listener may register, remove or post
 * again while it runs.
 */
#include "framework/events/EventDispatcher.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/automation/Automation.h"
#include "engine/system/Format.h"
#include "engine/system/Log.h"

namespace tikkel {
namespace {

using ListenerList = std::vector<EventCallback>;

struct DispatcherState {
    // Lists are shared so that a post keeps walking its list even if a listener removes the id.
    std::map<EventID, std::shared_ptr<ListenerList>> listeners;
    std::deque<std::string> recent;
};

DispatcherState& State() {
    static DispatcherState state;
    return state;
}

// The map entry goes only if it still holds this very list. During a post a listener may have
// removed the id and registered it anew, and erasing by id alone would then drop the fresh list.
void EraseIfEmpty(EventID eventID, const std::shared_ptr<ListenerList>& list) {
    auto& listeners = State().listeners;
    auto it = listeners.find(eventID);
    if (list->empty() && it != listeners.end() && it->second == list) listeners.erase(it);
}

void Remember(EventID eventID) {
    auto& recent = State().recent;
    recent.push_back(EventIDName(eventID));
    // The 101st name pushes out the oldest, so the history stays at 100.
    if (recent.size() > EventDispatcher::kRecentEventCount) recent.pop_front();
}

// Runs one listener; returns the error text when it fails.
std::string Call(const EventCallback& callback, Component* sender, const std::any& param) {
    if (callback.IsEmpty()) return "the listener is empty";
    if (!callback.TargetAlive()) return "the listener's object was destroyed";
    try {
        callback(sender, param);
    } catch (const std::exception& error) {
        // PostEvent reads an empty text as success, so an exception with an empty message must
        // still yield some text.
        return error.what()[0] ? error.what() : "unknown error";
    } catch (...) {
        return "unknown error";
    }
    return {};
}

}  // namespace

void EventDispatcher::RegisterListener(EventID eventID, EventCallback callback) {
    auto& list = State().listeners[eventID];
    if (!list) list = std::make_shared<ListenerList>();
    list->push_back(std::move(callback));
}

void EventDispatcher::PostEvent(EventID eventID, Component* sender, const std::any& param) {
    // Recorded before the lookup, so posts that nobody hears are in the history too.
    Remember(eventID);
    auto found = State().listeners.find(eventID);
    if (found == State().listeners.end()) {
        Log::Warning(Format("PostEvent, event : {0}, no listener for this event", EventIDName(eventID)));
        return;
    }
    const std::shared_ptr<ListenerList> list = found->second;
    // Listeners added during this post wait for the next one.
    int count = static_cast<int>(list->size());
    // The second limit matters when a listener removes entries while it runs and the list becomes
    // shorter than count.
    for (int i = 0; i < count && i < static_cast<int>(list->size()); ++i) {
        // A copy, because the listener may grow the list under our feet.
        const EventCallback callback = (*list)[static_cast<size_t>(i)];
        const std::string error = Call(callback, sender, param);
        if (error.empty()) continue;
        Log::Warning(Format("Error when PostEvent : {0}, message : {1}", EventIDName(eventID), error));
        auto position = list->begin() + i;
        if (!(*position == callback)) position = std::find(list->begin(), list->end(), callback);
        if (position != list->end()) list->erase(position);
        EraseIfEmpty(eventID, list);
        // The failed entry is gone, so the next one has moved into slot i. With listeners A, B, C
        // and B failing at i = 1, count drops to 2, i goes to 0 and the loop's increment brings it
        // back to 1, where C now sits.
        --count;
        --i;
    }
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback) {
    auto found = State().listeners.find(eventID);
    if (found == State().listeners.end()) {
        Log::Warning(Format("RemoveListener, event : {0}, no listener found", EventIDName(eventID)));
        return;
    }
    const std::shared_ptr<ListenerList> list = found->second;
    auto position = std::find(list->begin(), list->end(), callback);
    if (position == list->end()) return;
    list->erase(position);
    EraseIfEmpty(eventID, list);
}

void EventDispatcher::RemoveListener(EventID eventID) {
    if (State().listeners.erase(eventID) == 0)
        Log::Warning(Format("RemoveListener, event : {0}, no listener found", EventIDName(eventID)));
}

void EventDispatcher::RemoveRedundancies() {
    auto& listeners = State().listeners;
    for (auto it = listeners.begin(); it != listeners.end();) {
        ListenerList& list = *it->second;
        std::erase_if(list, [](const EventCallback& c) { return c.IsEmpty() || !c.TargetAlive(); });
        it = list.empty() ? listeners.erase(it) : std::next(it);
    }
}

void EventDispatcher::ClearAllListener() {
    State().listeners.clear();
}

// Includes empty listeners and destroyed targets until a post or RemoveRedundancies drops them.
size_t EventDispatcher::ListenerCount(EventID eventID) {
    auto found = State().listeners.find(eventID);
    return found == State().listeners.end() ? 0 : found->second->size();
}

std::vector<std::string> EventDispatcher::RecentEvents() {
    return {State().recent.begin(), State().recent.end()};
}

void EventDispatcher::RegisterDumpSection() {
    Automation::RegisterDumpSection("events", [](nlohmann::ordered_json& out) { out = RecentEvents(); });
}

}  // namespace tikkel
