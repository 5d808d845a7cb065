#pragma once

#include <deque>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/pathfinding/GridGraph.h"

namespace tikkel {

class PathAgent;

// Holds the level's grid graph and serves the agents' path requests after Update, a few per frame,
// so that a crowd asking at once spreads over several frames instead of stalling one.
class PathfindingSystem final : public EngineSystem {
public:
    PathfindingSystem();
    ~PathfindingSystem() override;
    PathfindingSystem(const PathfindingSystem&) = delete;
    PathfindingSystem& operator=(const PathfindingSystem&) = delete;

    static PathfindingSystem* Instance() { return instance_; }

    GridGraph& graph() { return graph_; }
    const GridGraph& graph() const { return graph_; }
    bool hasGraph() const { return graph_.width() > 0 && graph_.depth() > 0; }
    void SetGraph(GridGraph graph) { graph_ = std::move(graph); }

    // Requests served per frame; the count keeps headless runs reproducible.
    int maxRequestsPerFrame = 8;
    // When above zero, serving also stops once this much wall time has gone in a frame (one at least).
    double frameBudgetMicroseconds = 0.0;

    // Queues the agent once; its path is computed from where it stands when its turn comes.
    void Request(PathAgent& agent);
    size_t pendingCount() const { return queue_.size(); }

    void OnAfterUpdate() override;

private:
    static inline PathfindingSystem* instance_ = nullptr;

    GridGraph graph_;
    std::deque<Ref<PathAgent>> queue_;
};

}  // namespace tikkel
