#pragma once
// A circle: its radius grows with the larger of the object's world x and y scales.
#include "engine/physics/collider_2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);

 protected:
  Vec2 HalfExtent(Vec2 absoluteScale) const override;
  void WriteShape(b2Shape& shape, const Placement& placement) const override;
  b2Fixture* CreateFixture(b2Body& body, const Placement& placement) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
