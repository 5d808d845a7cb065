/*
 * Converts event parameters to SDK types and records events in a journal once the SDK bootstrap
 * has an instance. Before that, an event with parameters is handed to the bootstrap as a callback,
 * while a plain event is dropped. The journal and the init flag sit in a shared State that the
 * callbacks hold only weakly, so a pending callback does not keep them alive.
 */
#include "services/analytics/EventAnalytics.h"

#include <cmath>
#include <string>

#include "engine/system/Log.h"
#include "services/remoteconfig/SdkBootstrap.h"

namespace tikkel {
namespace {

// Text stays text, whole numbers become integers, fractional ones floating; anything else its text.
SdkParameter Convert(const std::string& name, const AnalyticParameterValue& value) {
    struct Visitor {
        SdkParameter::Value operator()(const std::string& v) const { return v; }
        // Widened because SDK values have a single integer type, int64_t; the braces reject a
        // narrowing conversion at compile time.
        SdkParameter::Value operator()(int32_t v) const { return int64_t{v}; }
        SdkParameter::Value operator()(int64_t v) const { return v; }
        SdkParameter::Value operator()(float v) const { return double{v}; }
        SdkParameter::Value operator()(double v) const { return v; }
        // Booleans have no SDK type of their own, so they travel as "True" or "False".
        SdkParameter::Value operator()(bool v) const { return std::string(v ? "True" : "False"); }
    };
    return {name, std::visit(Visitor{}, value)};
}

std::string Text(const SdkParameter::Value& value) {
    struct Visitor {
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return std::to_string(v); }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace

EventAnalytics::EventAnalytics(std::shared_ptr<EventJournal> journal)
    : state_(std::make_shared<State>(State{std::move(journal)})) {}

void EventAnalytics::Init(const std::vector<std::string>&) {
    // A callback that runs after the State is gone gets an empty pointer from lock() and does
    // nothing.
    std::weak_ptr<State> weak = state_;
    SdkBootstrap::CheckAndTryInit([weak] {
        if (const auto state = weak.lock()) {
            state->initSuccess = true;
            Log::Info("Analytics initialised");
        }
    });
}

void EventAnalytics::TrackEvent(std::string_view eventName) {
    if (!SdkBootstrap::HasInstance()) return;
    Log::Debug("Analytics event " + std::string(eventName));
    state_->journal->Record(eventName, {});
}

void EventAnalytics::TrackEvent(std::string_view eventName, const AnalyticParameters& parameters) {
    if (SdkBootstrap::HasInstance()) {
        Send(*state_, eventName, parameters);
        return;
    }
    std::weak_ptr<State> weak = state_;
    // Name and parameters are copied in, since the caller's view and reference may be dead when
    // the callback runs.
    SdkBootstrap::CheckAndTryInit([weak, name = std::string(eventName), parameters] {
        if (const auto state = weak.lock()) Send(*state, name, parameters);
    });
}

void EventAnalytics::Send(State& state, std::string_view eventName, const AnalyticParameters& parameters) {
    std::vector<SdkParameter> converted;
    converted.reserve(parameters.size());
    for (const auto& [name, value] : parameters) {
        converted.push_back(Convert(name, value));
        Log::Debug("Analytics event " + std::string(eventName) + ": " + name + " = " +
                   Text(converted.back().value));
    }
    state.journal->Record(eventName, converted);
}

}  // namespace tikkel
