#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tikkel {

// Listeners to a widget's event (a button's click, a toggle's change). A listener may add or remove
// listeners while the event runs; those changes count from the next invoke.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) listener(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

}  // namespace tikkel
