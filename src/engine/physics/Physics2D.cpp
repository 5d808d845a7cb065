/*
 * Answers overlap, ray and box-cast queries against the Box2D world and keeps the layer collision
 * masks. Each query first gets the world through SyncedWorld, narrows the fixtures by bounding box
 * or ray, filters them by layer and trigger setting, and then tests the exact shapes. Results are
 * given per collider, although one collider may own several fixtures. Without a physics system,
 * queries come back empty and gravity reads as zero, while the layer masks still work.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace tikkel {
namespace {

// A fixture must pass both the trigger setting and the layer mask; layer 3 passes when bit 3 of
// the mask is set.
bool Accepts(b2Fixture* fixture, unsigned layerMask, QueryTriggers triggers) {
    if (triggers == QueryTriggers::Ignore && fixture->IsSensor()) return false;
    if (triggers == QueryTriggers::Only && !fixture->IsSensor()) return false;
    return (layerMask >> ColliderOf(fixture)->gameObject().layer() & 1u) != 0;
}

// Queries take the world from here, so that none runs before SyncForQuery. Null means there is no
// physics system.
b2World* SyncedWorld() {
    PhysicsSystem* system = PhysicsSystem::Instance();
    if (!system) return nullptr;
    system->SyncForQuery();
    return &system->world();
}

// Runs fn on every fixture that passes the filter and whose bounds touch the box; fn returns false to stop.
template <class Fn>
void ForEachCandidate(b2World& world, const b2AABB& box, unsigned layerMask, QueryTriggers triggers, Fn fn) {
    struct Callback final : b2QueryCallback {
        Fn& fn;
        unsigned mask;
        QueryTriggers triggers;
        Callback(Fn& f, unsigned m, QueryTriggers t) : fn(f), mask(m), triggers(t) {}
        bool ReportFixture(b2Fixture* fixture) override {
            // Box2D goes on while this returns true, so a rejected fixture must return true as
            // well; only fn can end the search.
            return !Accepts(fixture, mask, triggers) || fn(fixture);
        }
    } callback{fn, layerMask, triggers};
    world.QueryAABB(&callback, box);
}

// Every distinct collider one of whose fixtures overlaps the probe shape; only the first when firstOnly.
std::vector<Collider2D*> Overlap(const b2Shape& probe, const b2Transform& xf, unsigned layerMask,
                                 QueryTriggers triggers, bool firstOnly) {
    std::vector<Collider2D*> found;
    b2World* world = SyncedWorld();
    if (!world) return found;
    b2AABB box;
    probe.ComputeAABB(&box, xf, 0);
    // Touching bounds only make a fixture a candidate; b2TestOverlap below decides on the real
    // shapes, child by child.
    ForEachCandidate(*world, box, layerMask, triggers, [&](b2Fixture* fixture) {
        Collider2D* collider = ColliderOf(fixture);
        // A collider already found through another fixture needs no second test and must not be
        // listed twice.
        if (std::find(found.begin(), found.end(), collider) != found.end()) return true;
        const b2Transform& other = fixture->GetBody()->GetTransform();
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&probe, 0, fixture->GetShape(), child, xf, other)) {
                found.push_back(collider);
                return !firstOnly;
            }
        return true;
    });
    return found;
}

// SetAsBox takes half extents. The lower limit keeps a zero or negative size from producing a
// degenerate polygon.
b2PolygonShape Box(Vector2 size) {
    b2PolygonShape box;
    box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop));
    return box;
}

b2Transform Pose(Vector2 position, float angleDegrees) {
    return b2Transform(ToB2(position), b2Rot(angleDegrees * kRadiansPerDegree));
}

std::vector<Collider2D*> OverlapBoxImpl(Vector2 centre, Vector2 size, float angle, unsigned mask,
                                        QueryTriggers t, bool firstOnly) {
    const b2PolygonShape box = Box(size);
    return Overlap(box, Pose(centre, angle), mask, t, firstOnly);
}

std::vector<Collider2D*> OverlapCircleImpl(Vector2 centre, float radius, unsigned mask, QueryTriggers t,
                                           bool firstOnly) {
    b2CircleShape circle;
    // A negative radius becomes 0, which probes a single point.
    circle.m_radius = std::max(radius, 0.0f);
    return Overlap(circle, Pose(centre, 0.0f), mask, t, firstOnly);
}

std::vector<Collider2D*> OverlapPointImpl(Vector2 point, unsigned mask, QueryTriggers t, bool firstOnly) {
    std::vector<Collider2D*> found;
    b2World* world = SyncedWorld();
    if (!world) return found;
    const b2Vec2 p = ToB2(point);
    // A box without extent is enough to find the candidates; TestPoint then checks the real shape.
    // Box2D's edge shapes contain no point, so they are never found this way.
    b2AABB box{p, p};
    ForEachCandidate(*world, box, mask, t, [&](b2Fixture* fixture) {
        Collider2D* collider = ColliderOf(fixture);
        if (!fixture->TestPoint(p) || std::find(found.begin(), found.end(), collider) != found.end())
            return true;
        found.push_back(collider);
        return !firstOnly;
    });
    return found;
}

Collider2D* First(const std::vector<Collider2D*>& list) {
    return list.empty() ? nullptr : list.front();
}

// Ray hits along origin + direction · [0, distance], nearest only or all of them.
std::vector<RaycastHit2D> Ray(Vector2 origin, Vector2 direction, float distance, unsigned mask,
                              QueryTriggers triggers, bool nearestOnly) {
    std::vector<RaycastHit2D> hits;
    b2World* world = SyncedWorld();
    const Vector2 unit = direction.Normalized();
    // Box2D needs a ray of positive length, so a zero direction or distance ends here without
    // hits.
    if (!world || unit == Vector2{} || distance <= 0.0f) return hits;
    struct Callback final : b2RayCastCallback {
        std::vector<RaycastHit2D>& hits;
        unsigned mask;
        QueryTriggers triggers;
        bool nearestOnly;
        float length;
        Callback(std::vector<RaycastHit2D>& h, unsigned m, QueryTriggers t, bool n, float l)
            : hits(h), mask(m), triggers(t), nearestOnly(n), length(l) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            // The return value steers the cast: -1 passes over this fixture, a fraction shortens
            // the ray to that point, and 1 goes on at full length.
            if (!Accepts(fixture, mask, triggers)) return -1.0f;
            // The direction was normalised, so fraction times length is a world distance: 0.3 of a
            // ray of 10 is 3.
            RaycastHit2D hit{ColliderOf(fixture), ToVector2(point), ToVector2(normal), fraction * length,
                             fraction};
            if (nearestOnly) {
                // Box2D reports fixtures in no fixed order. After a hit at 0.6 the ray is cut
                // there, so a later report, say at 0.3, is nearer and may simply replace it.
                hits.assign(1, hit);
                return fraction;
            }
            hits.push_back(hit);
            return 1.0f;
        }
    } callback{hits, mask, triggers, nearestOnly, distance};
    world->RayCast(&callback, ToB2(origin), ToB2(origin + unit * distance));
    if (nearestOnly) return hits;
    // Sorting comes before the removal of duplicates, so the first hit kept for each collider is
    // its nearest.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    // A collider made of several fixtures is reported once, at its nearest.
    std::vector<RaycastHit2D> unique;
    for (const RaycastHit2D& hit : hits)
        if (std::none_of(unique.begin(), unique.end(),
                         [&](const RaycastHit2D& u) { return u.collider == hit.collider; }))
            unique.push_back(hit);
    return unique;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 centre, Vector2 size, float angle, unsigned mask,
                                                  QueryTriggers t) {
    return OverlapBoxImpl(centre, size, angle, mask, t, false);
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 centre, float radius, unsigned mask,
                                                     QueryTriggers t) {
    return OverlapCircleImpl(centre, radius, mask, t, false);
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, unsigned mask, QueryTriggers t) {
    return OverlapPointImpl(point, mask, t, false);
}
Collider2D* Physics2D::OverlapBox(Vector2 centre, Vector2 size, float angle, unsigned mask, QueryTriggers t) {
    return First(OverlapBoxImpl(centre, size, angle, mask, t, true));
}
Collider2D* Physics2D::OverlapCircle(Vector2 centre, float radius, unsigned mask, QueryTriggers t) {
    return First(OverlapCircleImpl(centre, radius, mask, t, true));
}
Collider2D* Physics2D::OverlapPoint(Vector2 point, unsigned mask, QueryTriggers t) {
    return First(OverlapPointImpl(point, mask, t, true));
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, unsigned mask,
                                QueryTriggers t) {
    const auto hits = Ray(origin, direction, distance, mask, t, true);
    // A miss gives a default hit.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                unsigned mask, QueryTriggers t) {
    return Ray(origin, direction, distance, mask, t, false);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, unsigned mask, QueryTriggers t) {
    // Ray normalises the direction, so the length is passed separately. Equal end points give
    // length 0 and therefore no hit.
    return Raycast(start, end - start, Vector2::Distance(start, end), mask, t);
}

// Sweeps a box that keeps its angle and returns the earliest hit. Fixtures near the path are
// tested one by one, first for overlap at the start and then with a shape cast, and bestFraction
// carries the best result from one to the next.
RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                unsigned mask, QueryTriggers triggers) {
    RaycastHit2D best;
    b2World* world = SyncedWorld();
    const Vector2 unit = direction.Normalized();
    if (!world || unit == Vector2{}) return best;
    // A negative distance is treated as 0, which still tests the starting pose.
    distance = std::max(distance, 0.0f);
    const b2PolygonShape box = Box(size);
    const b2Transform start = Pose(origin, angle);
    const b2Vec2 translation = ToB2(unit * distance);
    b2AABB swept, end;
    box.ComputeAABB(&swept, start, 0);
    box.ComputeAABB(&end, b2Transform(start.p + translation, start.q), 0);
    // The box moves in a straight line without turning, so the bounds of its start and end
    // together cover the whole path.
    swept.Combine(end);
    b2DistanceProxy boxProxy;
    boxProxy.Set(&box, 0);
    // Above every fraction accepted below, which is at most 1, so the first valid hit always
    // replaces it.
    float bestFraction = 2.0f;
    ForEachCandidate(*world, swept, mask, triggers, [&](b2Fixture* fixture) {
        const b2Transform& xf = fixture->GetBody()->GetTransform();
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            // A box that already overlaps is a hit at distance 0, with the origin as its point and
            // a normal against the movement. The first such fixture is kept, since no later one
            // can be nearer.
            if (b2TestOverlap(&box, 0, fixture->GetShape(), child, start, xf)) {
                if (bestFraction > 0.0f) {
                    bestFraction = 0.0f;
                    best = {ColliderOf(fixture), origin, -unit, 0.0f, 0.0f};
                }
                continue;
            }
            b2ShapeCastInput input;
            // The fixture is the resting shape A and the box the moving shape B, which is why the
            // translation belongs to B.
            input.proxyA.Set(fixture->GetShape(), child);
            input.proxyB = boxProxy;
            input.transformA = xf;
            input.transformB = start;
            input.translationB = translation;
            b2ShapeCastOutput output;
            // Skips misses and hits that are no earlier than the best so far; of two equal
            // fractions the first one found stays.
            if (!b2ShapeCast(&output, &input) || output.lambda >= bestFraction || output.lambda > 1.0f)
                continue;
            // A fraction of 0.25 over a distance of 8 gives a hit distance of 2.
            bestFraction = output.lambda;
            best = {ColliderOf(fixture), ToVector2(output.point), ToVector2(output.normal),
                    output.lambda * distance, output.lambda};
        }
        // Candidates do not come in order of distance, so the search goes on even after a hit.
        return true;
    });
    return best;
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= Layers::kCount || b >= Layers::kCount) return;
    // Clears or sets one bit in one layer's mask. It is called for both directions to keep the
    // matrix symmetric; ignoring layers 2 and 3 clears bit 3 of mask 2 and bit 2 of mask 3.
    auto set = [&](int from, int to) {
        if (ignore)
            collisionMasks_[static_cast<size_t>(from)] &= ~(1u << to);
        else
            collisionMasks_[static_cast<size_t>(from)] |= 1u << to;
    };
    set(a, b);
    set(b, a);
    // Contacts that already exist were let through or refused under the old masks, so the system
    // is told to filter again.
    if (PhysicsSystem* system = PhysicsSystem::Instance()) system->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    // A layer a outside the range has an empty mask and so counts as ignored.
    return (GetLayerCollisionMask(a) >> b & 1u) == 0;
}

// A layer outside the range gets mask 0 and collides with nothing, instead of reading past the
// array.
unsigned Physics2D::GetLayerCollisionMask(int layer) {
    return layer >= 0 && layer < Layers::kCount ? collisionMasks_[static_cast<size_t>(layer)] : 0u;
}

Vector2 Physics2D::gravity() {
    PhysicsSystem* system = PhysicsSystem::Instance();
    return system ? system->gravity() : Vector2{};
}

// Without a physics system the value is dropped, not kept for later.
void Physics2D::SetGravity(Vector2 value) {
    if (PhysicsSystem* system = PhysicsSystem::Instance()) system->SetGravity(value);
}

void Physics2D::SyncTransforms() {
    if (PhysicsSystem* system = PhysicsSystem::Instance()) system->SyncTransforms();
}

}  // namespace tikkel
