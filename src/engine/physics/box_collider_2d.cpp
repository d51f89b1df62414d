/*
 * Describes a box to Box2D as a polygon built from its size and placement. A new fixture's shape
 * is filled in by the same WriteShape that overwrites a given one, so both follow one formula.
 */
#include "engine/physics/box_collider_2d.h"

#include <box2d/box2d.h>

namespace engine {

void BoxCollider2D::setSize(Vec2 size) {
  size_ = size;
  Reshape();
}

Vec2 BoxCollider2D::HalfExtent(Vec2 absoluteScale) const {
  // Half sizes, as SetAsBox expects: width 4 at scale 0.5 gives 1.
  return {size_.x * absoluteScale.x * 0.5f, size_.y * absoluteScale.y * 0.5f};
}

void BoxCollider2D::WriteShape(b2Shape& shape, const Placement& placement) const {
  // The cast is unchecked, so the caller must pass a polygon shape.
  auto& box = static_cast<b2PolygonShape&>(shape);
  box.SetAsBox(placement.halfExtent.x, placement.halfExtent.y,
               b2Vec2(placement.center.x, placement.center.y), placement.angle);
}

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, const Placement& placement) {
  b2PolygonShape box;
  WriteShape(box, placement);
  return MakeFixture(body, box);
}

}  // namespace engine
