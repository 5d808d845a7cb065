#pragma once

#include <memory>

#include "services/analytics/IAnalytic.h"
#include "services/backends/EventJournal.h"

namespace tikkel {

// The analytics SDK family's adapter. Events with parameters wait for the SDK to start; events
// without are dropped until then.
class EventAnalytics : public IAnalytic {
public:
    explicit EventAnalytics(std::shared_ptr<EventJournal> journal);

    bool InitSuccess() const override { return state_->initSuccess; }
    void Init(const std::vector<std::string>& args) override;
    void TrackEvent(std::string_view eventName) override;
    void TrackEvent(std::string_view eventName, const AnalyticParameters& parameters) override;
    void ApplicationOnPause(bool) override {}

private:
    // Shared with the start-up callbacks, which may outlive the adapter.
    struct State {
        std::shared_ptr<EventJournal> journal;
        bool initSuccess = false;
    };
    static void Send(State& state, std::string_view eventName, const AnalyticParameters& parameters);

    std::shared_ptr<State> state_;
};

}  // namespace tikkel
