/*
 * Writes the lifecycle calls a component receives into a log, so a test can compare the exact
 * order of calls with a list. Components built on one log interleave in it, and they keep only a
 * reference, so the log has to outlive them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace tikkel::test {

// Records every lifecycle call of the components that share it, as "name:Hook".
struct CallLog {
    std::vector<std::string> calls;
    void Add(const std::string& who, const char* hook) { calls.push_back(who + ":" + hook); }
    // Empties the log as it hands it over, so the next check sees only later calls.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

class Recorder : public Component {
public:
    Recorder(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Awake() override { log_.Add(name_, "Awake"); }
    void OnEnable() override { log_.Add(name_, "OnEnable"); }
    void Start() override { log_.Add(name_, "Start"); }
    void FixedUpdate() override { log_.Add(name_, "FixedUpdate"); }
    void Update() override {
        log_.Add(name_, "Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { log_.Add(name_, "LateUpdate"); }
    void OnDisable() override { log_.Add(name_, "OnDisable"); }
    void OnDestroy() override { log_.Add(name_, "OnDestroy"); }

    std::function<void(Recorder&)> onUpdate;

private:
    CallLog& log_;
    std::string name_;
};

}  // namespace tikkel::test
