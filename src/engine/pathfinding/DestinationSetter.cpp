/*
 * Passes the target's current position to the PathAgent on every Update, looking the agent up
 * again whenever its reference is empty.
 */
#include "engine/pathfinding/DestinationSetter.h"

#include "engine/core/GameObject.h"
#include "engine/pathfinding/PathAgent.h"

namespace tikkel {

void DestinationSetter::Awake() {
    agent_ = GetComponent<PathAgent>();
}

void DestinationSetter::Update() {
    if (!agent_) agent_ = GetComponent<PathAgent>();
    if (agent_ && target_) agent_->SetDestination(target_->transform().position());
}

}  // namespace tikkel
