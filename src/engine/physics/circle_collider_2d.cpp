/*
 * Turns a radius in world units into a Box2D circle: the base class converts the half extent to a
 * placement in meters, which is then written into a new or a live shape.
 */
#include "engine/physics/circle_collider_2d.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

void CircleCollider2D::setRadius(float radius) {
  radius_ = radius;
  Reshape();
}

Vec2 CircleCollider2D::HalfExtent(Vec2 absoluteScale) const {
  float r = radius_ * std::max(absoluteScale.x, absoluteScale.y);
  return {r, r};
}

void CircleCollider2D::WriteShape(b2Shape& shape, const Placement& placement) const {
  auto& circle = static_cast<b2CircleShape&>(shape);
  circle.m_p.Set(placement.center.x, placement.center.y);
  // Both half extents are equal here, so x alone gives the radius.
  circle.m_radius = placement.halfExtent.x;
}

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, const Placement& placement) {
  b2CircleShape circle;
  WriteShape(circle, placement);
  return MakeFixture(body, circle);
}

}  // namespace engine
