#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace tikkel {

class Rigidbody2D;
class GridGraph;

// Walks its object along grid paths to a destination: sets its Rigidbody2D's velocity every physics
// step, or moves the transform when it has none. Paths come from the PathfindingSystem queue.
class PathAgent : public Component {
public:
    float maxSpeed = 8.0f;
    bool canMove = true;
    // The end counts as reached within this distance.
    float endReachedDistance = 0.2f;
    // Seconds between fresh paths to the same destination; zero searches only when it moves (or the
    // grid changes: a door that opens or shuts always sends the agent a new path).
    float repathInterval = 0.5f;
    // A destination moved further than this asks for a new path at once.
    float repathDistance = 0.25f;
    bool smoothPath = true;

    Vector2 destination() const { return destination_; }
    void SetDestination(Vector2 value);
    // Asks for a path to the destination now (served within a few frames).
    void SearchPath();
    // Forgets the path and stands still.
    void Stop();

    bool hasPath() const { return !path_.empty(); }
    bool pathPending() const { return pending_; }
    // True at the end of the path, and when no path leads to the destination.
    bool reachedEndOfPath() const { return reachedEnd_; }
    // The velocity the agent wants this step (zero when it has arrived or cannot move).
    Vector2 desiredVelocity() const { return desiredVelocity_; }
    // Along the rest of the path (straight-line distance while there is none yet).
    float remainingDistance() const;
    const std::vector<Vector2>& path() const { return path_; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    friend class PathfindingSystem;

    Vector2 Position() const;
    // Served by the system: a path from where the agent stands now.
    void ComputePath(GridGraph* graph);
    void Steer(float dt);

    Ref<Rigidbody2D> body_;
    std::vector<Vector2> path_;
    size_t waypoint_ = 0;
    Vector2 destination_;
    Vector2 requestedDestination_;
    Vector2 desiredVelocity_;
    float sinceRequest_ = 0.0f;
    unsigned graphRevision_ = 0;  // of the grid the path was planned on
    bool hasDestination_ = false;
    bool pending_ = false;
    bool reachedEnd_ = false;
    bool drove_ = false;  // set a velocity last step, so a stop must zero it
};

}  // namespace tikkel
