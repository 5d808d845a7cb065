/*
 * Turns a planned path into stick input. SetDestination hands the goal to the path agent, and
 * Steer reads the agent's wanted velocity and writes it as an override on the shared Input. Fit
 * must come first; without an agent the goal is only stored and Steer does nothing.
 */
#include "match/actors/PilotLegs.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/pathfinding/PathAgent.h"

namespace tikkel {

void PilotLegs::Fit(GameObject& body) {
    if (agent_) return;
    agent_ = body.GetComponent<PathAgent>();
    if (!agent_) agent_ = body.AddComponent<PathAgent>();
    agent_->canMove = false;
}

PathAgent* PilotLegs::agent() const {
    return agent_.Get();
}

void PilotLegs::SetDestination(Vector2 value) {
    destination_ = value;
    if (agent_) agent_->SetDestination(value);
}

void PilotLegs::Steer() const {
    Input* input = Input::TryGet();
    if (!input || !agent_) return;
    const Vector2 wanted = agent_->desiredVelocity();
    // Speeds below 0.001 (squared, 1e-6) count as rest, so a near-zero vector is not normalized;
    // anything faster gives a stick of length 1.
    input->SetStickOverride(wanted.SqrMagnitude() < 1e-6f ? Vector2{} : wanted.Normalized());
}

void PilotLegs::Hold() {
    if (Input* input = Input::TryGet()) input->SetStickOverride(Vector2{});
}

void PilotLegs::Release() {
    if (Input* input = Input::TryGet()) input->SetStickOverride(std::nullopt);
}

}  // namespace tikkel
