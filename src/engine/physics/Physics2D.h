#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace tikkel {

class Collider2D;

// Which colliders a query may report.
enum class QueryTriggers { Include, Ignore, Only };

// Queries against the running physics world and the layer collision matrix. A query sees colliders
// added or changed since the last step and transforms moved before the frame's first query.
class Physics2D {
public:
    static constexpr unsigned kAllLayers = ~0u;
    static constexpr float kInfinity = 1e5f;

    static std::vector<Collider2D*> OverlapBoxAll(Vector2 centre, Vector2 size, float angleDegrees = 0.0f,
                                                  unsigned layerMask = kAllLayers,
                                                  QueryTriggers triggers = QueryTriggers::Include);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius,
                                                     unsigned layerMask = kAllLayers,
                                                     QueryTriggers triggers = QueryTriggers::Include);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, unsigned layerMask = kAllLayers,
                                                    QueryTriggers triggers = QueryTriggers::Include);
    // The first collider found (in no particular order), or none.
    static Collider2D* OverlapBox(Vector2 centre, Vector2 size, float angleDegrees = 0.0f,
                                  unsigned layerMask = kAllLayers,
                                  QueryTriggers triggers = QueryTriggers::Include);
    static Collider2D* OverlapCircle(Vector2 centre, float radius, unsigned layerMask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Include);
    static Collider2D* OverlapPoint(Vector2 point, unsigned layerMask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::Include);

    // Nearest hit along the ray; colliders containing the origin are not reported.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                unsigned layerMask = kAllLayers,
                                QueryTriggers triggers = QueryTriggers::Include);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                unsigned layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Include);
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, unsigned layerMask = kAllLayers,
                                 QueryTriggers triggers = QueryTriggers::Include);
    // Nearest collider met by a box swept along the direction; one overlapping at the start is hit at 0.
    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angleDegrees, Vector2 direction,
                                float distance = kInfinity, unsigned layerMask = kAllLayers,
                                QueryTriggers triggers = QueryTriggers::Include);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Layers that objects on this layer collide with, as a bit mask.
    static unsigned GetLayerCollisionMask(int layer);

    static Vector2 gravity();
    static void SetGravity(Vector2 value);
    static void SyncTransforms();

private:
    static inline std::array<unsigned, 32> collisionMasks_ = [] {
        std::array<unsigned, 32> masks{};
        masks.fill(kAllLayers);
        return masks;
    }();
};

}  // namespace tikkel
