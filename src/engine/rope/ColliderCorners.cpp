#include "engine/rope/ColliderCorners.h"

#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"

namespace tikkel {
namespace {

void AddPolygon(const b2Body& body, const b2PolygonShape& polygon, std::vector<ColliderCorner>& corners) {
    const int count = polygon.m_count;
    for (int i = 0; i < count; ++i) {
        // Side i runs from vertex i to vertex i + 1, so vertex i joins sides i - 1 and i.
        const b2Vec2 normal = polygon.m_normals[(i + count - 1) % count] + polygon.m_normals[i];
        corners.push_back({ToVector2(body.GetWorldPoint(polygon.m_vertices[i])),
                           ToVector2(body.GetWorldVector(normal)).Normalized()});
    }
}

void AddSegment(const b2Body& body, const b2EdgeShape& edge, std::vector<ColliderCorner>& corners) {
    const Vector2 a = ToVector2(body.GetWorldPoint(edge.m_vertex1));
    const Vector2 b = ToVector2(body.GetWorldPoint(edge.m_vertex2));
    // A thin wall is rounded at its ends: the way out is straight on past the end.
    corners.push_back({a, (a - b).Normalized()});
    corners.push_back({b, (b - a).Normalized()});
}

}  // namespace

std::vector<ColliderCorner> ColliderCorners(const Collider2D& collider) {
    std::vector<ColliderCorner> corners;
    for (const b2Fixture* fixture : collider.fixtures()) {
        const b2Body& body = *fixture->GetBody();
        switch (fixture->GetType()) {
            case b2Shape::e_polygon:
                AddPolygon(body, *static_cast<const b2PolygonShape*>(fixture->GetShape()), corners);
                break;
            case b2Shape::e_edge:
                AddSegment(body, *static_cast<const b2EdgeShape*>(fixture->GetShape()), corners);
                break;
            default:
                break;
        }
    }
    return corners;
}

}  // namespace tikkel
