/*
 * Forwards a component's enabling, routines and removal to the running Engine, with the component
 * itself as owner of the routines it starts.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/system/Log.h"

namespace tikkel {

Component::~Component() {
    // TryGet rather than Get, as a component may outlive the engine; one that was never attached
    // holds no slot to clear.
    if (Engine* engine = Engine::TryGet(); engine && gameObject_) engine->Unregister(*this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    Engine::Get().RefreshComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_) {
        Log::Warning("A routine cannot start on \"" + (gameObject_ ? gameObject_->name() : std::string("?")) +
                     "\": the object is inactive");
        return {};
    }
    return Engine::Get().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    Engine::Get().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    Engine::Get().routines().StopAll(*this);
}

}  // namespace tikkel
