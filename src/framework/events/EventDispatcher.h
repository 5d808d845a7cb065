#pragma once

#include <any>
#include <string>
#include <vector>

#include "framework/events/EventCallback.h"
#include "framework/events/EventID.h"

namespace tikkel {

class Component;

// Game-wide events: components that do not know each other announce and hear them by EventID.
// Listeners run synchronously, in registration order, inside the post. The dispatcher lives for the
// whole process; scene changes do not clear it.
class EventDispatcher {
public:
    // Appends the callback; the same callback registered twice runs twice.
    static void RegisterListener(EventID eventID, EventCallback callback);
    // Calls the listeners registered when the post began; a failing listener is logged and unregistered.
    static void PostEvent(EventID eventID, Component* sender, const std::any& param = {});
    // Removes the first occurrence of the callback.
    static void RemoveListener(EventID eventID, const EventCallback& callback);
    static void RemoveListener(EventID eventID);
    // Drops empty listeners and those whose target object no longer exists.
    static void RemoveRedundancies();
    static void ClearAllListener();

    static size_t ListenerCount(EventID eventID);
    // Names of the last posted events, oldest first, for the state dump.
    static std::vector<std::string> RecentEvents();
    static constexpr size_t kRecentEventCount = 100;
    // Adds the "events" section to the state dump.
    static void RegisterDumpSection();
};

// The component-side forms: the component is the sender.
inline void RegisterListener(Component*, EventID eventID, EventCallback callback) {
    EventDispatcher::RegisterListener(eventID, std::move(callback));
}
inline void PostEvent(Component* sender, EventID eventID, const std::any& param) {
    EventDispatcher::PostEvent(eventID, sender, param);
}
inline void PostEvent(Component* sender, EventID eventID) {
    EventDispatcher::PostEvent(eventID, sender);
}
inline void RemoveListener(Component*, EventID eventID, const EventCallback& callback) {
    EventDispatcher::RemoveListener(eventID, callback);
}
inline void RemoveListener(Component*, EventID eventID) {
    EventDispatcher::RemoveListener(eventID);
}

}  // namespace tikkel
