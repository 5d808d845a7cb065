#include "engine/rope/Rope.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/rope/ColliderCorners.h"

namespace tikkel {
namespace {

// A corner that keeps blocking (a shape with no corners to go round) must not stall the frame, and a
// rope dragged round and round a maze must not grow without end.
constexpr int kMaxBendsPerStep = 8;
constexpr size_t kMaxBends = 64;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Which way a rope through a, b, c turns at b: positive to the left.
float Bend(Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, c - b);
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
    const bool negative = d1 < 0.0f || d2 < 0.0f || d3 < 0.0f;
    const bool positive = d1 > 0.0f || d2 > 0.0f || d3 > 0.0f;
    return !(negative && positive);
}

}  // namespace

void Rope::Awake() {
    line();
    lastArm_ = ArmPoint();
}

LineRenderer& Rope::line() {
    if (!line_) {
        LineRenderer* found = GetComponent<LineRenderer>();
        line_ = found ? found : gameObject().AddComponent<LineRenderer>();
        line_->useWorldSpace = true;
    }
    return *line_;
}

std::vector<Vector2> Rope::WrapPoints() const {
    std::vector<Vector2> points;
    points.reserve(wraps_.size());
    for (const BendPoint& w : wraps_) points.push_back(w.point);
    return points;
}

std::vector<Vector2> Rope::Points() const {
    std::vector<Vector2> points;
    if (state_ == State::Idle) return points;
    points.reserve(wraps_.size() + 2);
    points.push_back(ArmPoint());
    for (const BendPoint& w : wraps_) points.push_back(w.point);
    points.push_back(tip_);
    return points;
}

float Rope::Length() const {
    const std::vector<Vector2> points = Points();
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += Vector2::Distance(points[i - 1], points[i]);
    return length;
}

bool Rope::ShootTo(Vector2 target) {
    if (state_ != State::Idle) return false;
    state_ = State::Shooting;
    target_ = target;
    tip_ = lastArm_ = ArmPoint();
    wraps_.clear();
    landedCollider_.Reset();
    caught_.Reset();
    RefreshLine();
    return true;
}

void Rope::Retract() {
    if (state_ != State::Shooting && state_ != State::Attached) return;
    state_ = State::Retracting;
    if (caught_) pullOffset_ = caught_->transform().position() - tip_;
}

void Rope::LateUpdate() {
    const Vector2 arm = ArmPoint();
    if (state_ == State::Idle) {
        lastArm_ = arm;
        return;
    }
    const float dt = Time::deltaTime();
    // The arm moves first with the tip held where it was, then the tip with the arm where it is now,
    // so each sweep is a triangle round a fixed point.
    Settle(End::Arm, lastArm_);
    lastArm_ = arm;
    switch (state_) {
        case State::Shooting:
            StepShot(dt);
            break;
        case State::Attached:
            if (caught_) {
                const Vector2 from = tip_;
                tip_ = caught_->transform().TransformPoint(tipOnCaught_);
                Settle(End::Tip, from);
            }
            break;
        case State::Retracting:
            StepRetract(dt);
            break;
        case State::Idle:
            break;
    }
    RefreshLine();
}

void Rope::OnDisable() {
    Reset();
    RefreshLine();
}

Vector2 Rope::ArmPoint() const {
    return transform().position();
}

Vector2 Rope::EndPoint(End end) const {
    return end == End::Arm ? ArmPoint() : tip_;
}

Vector2 Rope::Neighbour(End end, size_t skip) const {
    if (skip >= wraps_.size()) return end == End::Arm ? tip_ : ArmPoint();
    return end == End::Arm ? wraps_[skip].point : wraps_[wraps_.size() - 1 - skip].point;
}

float Rope::BendAtEnd(End end) const {
    const Vector2 corner = Neighbour(end), beyond = Neighbour(end, 1), at = EndPoint(end);
    return end == End::Arm ? Bend(at, corner, beyond) : Bend(beyond, corner, at);
}

void Rope::Settle(End end, Vector2 from) {
    Unwrap(end);
    Wrap(end, from);
}

void Rope::Unwrap(End end) {
    while (!wraps_.empty()) {
        const BendPoint& w = end == End::Arm ? wraps_.front() : wraps_.back();
        const Vector2 at = EndPoint(end), beyond = Neighbour(end, 1);
        // The bend has swung past straight (not folded back on itself): the rope no longer touches it.
        const bool straightened =
            BendAtEnd(end) * w.bend <= 0.0f && Vector2::Dot(w.point - at, beyond - w.point) > 0.0f;
        if (!straightened) return;
        if (end == End::Arm)
            wraps_.erase(wraps_.begin());
        else
            wraps_.pop_back();
    }
}

void Rope::Wrap(End end, Vector2 from) {
    for (int i = 0; i < kMaxBendsPerStep && wraps_.size() < kMaxBends; ++i) {
        const Vector2 pivot = Neighbour(end), at = EndPoint(end);
        const RaycastHit2D hit = FirstWall(pivot, at);
        if (!hit) return;
        Vector2 corner;
        if (!ChooseCorner(*hit.collider, pivot, from, at, hit.point, corner)) return;
        const float bend = end == End::Arm ? Bend(at, corner, pivot) : Bend(pivot, corner, at);
        if (std::fabs(bend) < 1e-6f) return;
        if (end == End::Arm)
            wraps_.insert(wraps_.begin(), BendPoint{corner, bend});
        else
            wraps_.push_back(BendPoint{corner, bend});
    }
}

RaycastHit2D Rope::FirstWall(Vector2 from, Vector2 to) const {
    const Vector2 delta = to - from;
    const float length = delta.Magnitude();
    // The tip may rest on a wall's face: the last bit of the rope touches it without crossing it.
    const float skin = wrapOffset * 0.5f;
    if (wallMask == 0 || length <= skin) return {};
    for (const RaycastHit2D& hit :
         Physics2D::RaycastAll(from, delta / length, length - skin, wallMask, QueryTriggers::Ignore))
        if (!IsOwnOrCaught(*hit.collider)) return hit;
    return {};
}

bool Rope::IsOwnOrCaught(const Collider2D& collider) const {
    // The arm's own shapes: on its object, or moving with the body that carries it.
    if (&collider.gameObject() == &gameObject()) return true;
    if (const Rigidbody2D* body = collider.attachedRigidbody();
        body && body == gameObject().GetComponentInParent<Rigidbody2D>())
        return true;
    return caught_ && collider.transform().IsChildOf(caught_->transform());
}

bool Rope::ChooseCorner(const Collider2D& collider, Vector2 pivot, Vector2 from, Vector2 to, Vector2 hit,
                        Vector2& corner) const {
    // The corner the rope met first while its end swept from `from` to `to` round the pivot: the one
    // inside that triangle nearest in angle to where the rope lay. Without a sweep (something moved
    // into the way) the corner nearest the blocked spot is as good a guess as any.
    const Vector2 before = from - pivot;
    const ColliderCorner* swept = nullptr;
    const ColliderCorner* nearest = nullptr;
    float bestAngle = std::numeric_limits<float>::max();
    float bestDistance = std::numeric_limits<float>::max();
    const std::vector<ColliderCorner> corners = ColliderCorners(collider);
    for (const ColliderCorner& c : corners) {
        if (Vector2::Distance(c.point + c.outward * wrapOffset, pivot) < wrapOffset) continue;  // bent here
        if (InTriangle(c.point, pivot, from, to)) {
            const Vector2 d = c.point - pivot;
            const float angle = std::fabs(std::atan2(Cross(before, d), Vector2::Dot(before, d)));
            if (angle < bestAngle) bestAngle = angle, swept = &c;
        }
        const float distance = Vector2::Distance(c.point, hit);
        if (distance < bestDistance) bestDistance = distance, nearest = &c;
    }
    const ColliderCorner* chosen = swept ? swept : nearest;
    if (!chosen) return false;
    corner = chosen->point + chosen->outward * wrapOffset;
    return true;
}

void Rope::StepShot(float dt) {
    const Vector2 from = tip_;
    const float room = std::max(0.0f, maxLength - Length());
    const float stride = std::min(shootSpeed * dt, room);
    const Vector2 to = Vector2::MoveTowards(tip_, target_, stride);
    const bool atTarget = Vector2::Distance(to, target_) < 1e-4f;
    const bool atFullLength = stride >= room;

    // The flight stops on anything it can catch, and on walls, which it cannot pass.
    const Vector2 delta = to - from;
    const float distance = delta.Magnitude();
    const unsigned flightMask = catchInFlight ? landMask | wallMask : wallMask;
    if (distance > 0.0f)
        for (const RaycastHit2D& hit :
             Physics2D::RaycastAll(from, delta / distance, distance, flightMask, QueryTriggers::Include)) {
            const bool catchable = catchInFlight && ((landMask >> hit.collider->gameObject().layer()) & 1u);
            if (IsOwnOrCaught(*hit.collider) || (hit.collider->isTrigger() && !catchable)) continue;
            tip_ = hit.point;
            Settle(End::Tip, from);
            Land(hit.collider);
            return;
        }
    tip_ = to;
    Settle(End::Tip, from);
    if (!atTarget && !atFullLength) return;
    Collider2D* caught = nullptr;
    for (Collider2D* c : Physics2D::OverlapCircleAll(tip_, landRadius, landMask, QueryTriggers::Include))
        if (!IsOwnOrCaught(*c)) {
            caught = c;
            break;
        }
    Land(caught);
}

void Rope::Land(Collider2D* collider) {
    state_ = State::Attached;
    landedCollider_ = collider;
    caught_.Reset();
    if (collider) {
        GameObject& holder = collider->attachedRigidbody() ? collider->attachedRigidbody()->gameObject()
                                                           : collider->gameObject();
        caught_ = &holder;
        tipOnCaught_ = holder.transform().InverseTransformPoint(tip_);
    }
    if (onLanded) onLanded({collider, collider ? collider->gameObject().tag() : std::string{}, tip_});
}

void Rope::StepRetract(float dt) {
    // The tip runs back along the rope, dropping each bend as it passes it.
    float budget = retractSpeed * dt;
    bool home = false;
    while (true) {
        const Vector2 goal = wraps_.empty() ? ArmPoint() : wraps_.back().point;
        const float distance = Vector2::Distance(tip_, goal);
        if (distance > budget) {
            tip_ = Vector2::MoveTowards(tip_, goal, budget);
            break;
        }
        tip_ = goal;
        budget -= distance;
        if (wraps_.empty()) {
            home = true;
            break;
        }
        wraps_.pop_back();
    }
    GameObject* pulled = pullLanded ? caught_.Get() : nullptr;
    if (pulled) {
        if (Rigidbody2D* body = pulled->GetComponent<Rigidbody2D>())
            body->SetPosition(tip_ + pullOffset_);
        else
            pulled->transform().SetPosition(tip_ + pullOffset_);
    }
    if (home) Finish();
}

void Rope::Finish() {
    GameObject* pulled = pullLanded ? caught_.Get() : nullptr;
    Reset();
    RefreshLine();
    if (onRetracted) onRetracted(pulled);
}

void Rope::Reset() {
    state_ = State::Idle;
    wraps_.clear();
    caught_.Reset();
}

void Rope::RefreshLine() {
    if (line_) line_->points = Points();
}

}  // namespace tikkel
