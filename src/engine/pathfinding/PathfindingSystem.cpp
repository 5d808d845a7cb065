/*
 * Registers itself as the one instance, then collects agents that ask for a path and works the
 * queue off from the front once the update is over. The pending flag set on queuing keeps an agent
 * from standing in the queue twice.
 */
#include "engine/pathfinding/PathfindingSystem.h"

#include <cassert>
#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/pathfinding/PathAgent.h"

namespace tikkel {

PathfindingSystem::PathfindingSystem() {
    assert(!instance_ && "one path-finding system at a time");
    instance_ = this;
}

PathfindingSystem::~PathfindingSystem() {
    instance_ = nullptr;
}

void PathfindingSystem::Request(PathAgent& agent) {
    if (agent.pending_) return;
    agent.pending_ = true;
    queue_.emplace_back(&agent);
}

void PathfindingSystem::OnAfterUpdate() {
    const auto begin = std::chrono::steady_clock::now();
    for (int served = 0; !queue_.empty() && served < maxRequestsPerFrame;) {
        PathAgent* agent = queue_.front().Get();
        queue_.pop_front();
        // Dropped entries do not reach the increment below, so stale requests use up none of the
        // frame's quota.
        if (!agent || !agent->pending_ || agent->gameObject().IsDestroying()) continue;
        agent->ComputePath(hasGraph() ? &graph_ : nullptr);
        ++served;
        if (frameBudgetMicroseconds > 0.0 &&
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count() >=
                frameBudgetMicroseconds)
            break;
    }
}

}  // namespace tikkel
