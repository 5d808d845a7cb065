/*
 * Stands in for an analytics back-end in tests and appends each call to a vector owned by the
 * test, which can read it while the tracking manager owns the recorder.
 */
#pragma once

#include <string>
#include <vector>

#include "services/analytics/IAnalytic.h"

namespace tikkel::test {

// A back-end that keeps what it was sent.
class RecordingAnalytic : public IAnalytic {
public:
    struct Event {
        std::string name;
        AnalyticParameters parameters;
        // Tells which overload was called, since an empty parameter list looks the same as none.
        bool withParameters = false;
    };
    std::vector<Event>& events;
    // Pauses are ignored while this is null.
    std::vector<bool>* pauses = nullptr;

    explicit RecordingAnalytic(std::vector<Event>& sink) : events(sink) {}
    bool InitSuccess() const override { return true; }
    void Init(const std::vector<std::string>&) override {}
    void TrackEvent(std::string_view name) override { events.push_back({std::string(name), {}, false}); }
    void TrackEvent(std::string_view name, const AnalyticParameters& parameters) override {
        events.push_back({std::string(name), parameters, true});
    }
    void ApplicationOnPause(bool paused) override {
        if (pauses) pauses->push_back(paused);
    }
};

}  // namespace tikkel::test
