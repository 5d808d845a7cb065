/*
 * Plans paths to a destination and steers the object along them. SearchPath hands the agent to the
 * PathfindingSystem or, when there is none, computes a straight line at once; ComputePath fills
 * path_, and Steer then walks its waypoints. Steering runs in FixedUpdate with a body and in
 * Update without one, so the object is moved from just one of them.
 */
#include "engine/pathfinding/PathAgent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathfindingSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace tikkel {

void PathAgent::Awake() {
    body_ = GetComponent<Rigidbody2D>();
}

// Only the first destination searches at once. Later ones are just stored, and Update decides when
// they are worth a new path, so this can be called every frame.
void PathAgent::SetDestination(Vector2 value) {
    destination_ = value;
    if (!hasDestination_) {
        hasDestination_ = true;
        SearchPath();
    }
}

void PathAgent::SearchPath() {
    if (!hasDestination_) return;
    requestedDestination_ = destination_;
    sinceRequest_ = 0.0f;
    if (PathfindingSystem* system = PathfindingSystem::Instance())
        system->Request(*this);
    else
        ComputePath(nullptr);
}

void PathAgent::Stop() {
    path_.clear();
    waypoint_ = 0;
    hasDestination_ = false;
    pending_ = false;
    reachedEnd_ = false;
    desiredVelocity_ = {};
    // Without drove_ this would also wipe a velocity that the agent never set.
    if (body_ && drove_) body_->SetVelocity({});
    drove_ = false;
}

Vector2 PathAgent::Position() const {
    return body_ ? body_->position() : transform().position();
}

void PathAgent::ComputePath(GridGraph* graph) {
    pending_ = false;
    if (graph) graphRevision_ = graph->revision();
    const Vector2 from = Position();
    // With no graph the way is a straight line.
    path_ =
        graph ? graph->FindPath(from, destination_, smoothPath) : std::vector<Vector2>{from, destination_};
    // The first point is the centre of the node the agent already stands on.
    waypoint_ = path_.size() > 1 ? 1 : 0;
    reachedEnd_ = path_.empty();
}

float PathAgent::remainingDistance() const {
    const Vector2 at = Position();
    if (path_.empty()) return hasDestination_ ? Vector2::Distance(at, destination_) : 0.0f;
    float total = Vector2::Distance(at, path_[waypoint_]);
    // Adds the legs after the current waypoint; those already walked are left out.
    for (size_t i = waypoint_ + 1; i < path_.size(); ++i) total += Vector2::Distance(path_[i - 1], path_[i]);
    return total;
}

void PathAgent::Update() {
    if (hasDestination_ && !pending_) {
        sinceRequest_ += Time::deltaTime();
        const PathfindingSystem* system = PathfindingSystem::Instance();
        const bool gridChanged = system && system->hasGraph() && system->graph().revision() != graphRevision_;
        // The distance is measured from the destination last searched for, so slow drift adds up:
        // at 0.1 a frame and a limit of 0.25, the third frame asks again.
        if (gridChanged || Vector2::Distance(destination_, requestedDestination_) > repathDistance ||
            (repathInterval > 0.0f && sinceRequest_ >= repathInterval))
            SearchPath();
    }
    if (!body_) Steer(Time::deltaTime());
}

void PathAgent::FixedUpdate() {
    if (body_) Steer(Time::fixedDeltaTime());
}

// The path and destination are kept, so steering can pick them up again later.
void PathAgent::OnDisable() {
    if (body_ && drove_) body_->SetVelocity({});
    drove_ = false;
    desiredVelocity_ = {};
}

void PathAgent::Steer(float dt) {
    desiredVelocity_ = {};
    // A dt of zero would divide by zero in the final-step speed.
    if (!path_.empty() && dt > 0.0f) {
        const Vector2 at = Position();
        // Covers at least one step of travel, so a fast agent does not overshoot a waypoint and
        // turn back. At speed 8, a step of 0.05 s gives 0.4 instead of 0.2.
        const float reach = std::max(endReachedDistance, maxSpeed * dt);
        while (waypoint_ + 1 < path_.size() && Vector2::Distance(at, path_[waypoint_]) <= reach) ++waypoint_;
        const Vector2 toWaypoint = path_[waypoint_] - at;
        const float distance = toWaypoint.Magnitude();
        const bool last = waypoint_ + 1 == path_.size();
        reachedEnd_ = last && distance <= endReachedDistance;
        // The small threshold guards the division by distance when endReachedDistance is zero.
        if (!reachedEnd_ && distance > 1e-6f) {
            // Slow down on the final step so the agent stops on the end instead of overshooting it.
            const float speed = last ? std::min(maxSpeed, distance / dt) : maxSpeed;
            desiredVelocity_ = toWaypoint / distance * speed;
        }
    }
    // A held agent zeroes its body once; with drove_ cleared, it then leaves the velocity alone.
    if (!canMove) {
        if (body_ && drove_) body_->SetVelocity({});
        drove_ = false;
        return;
    }
    if (body_) {
        body_->SetVelocity(desiredVelocity_);
        drove_ = true;
    } else {
        transform().Translate(desiredVelocity_ * dt);
    }
}

}  // namespace tikkel
