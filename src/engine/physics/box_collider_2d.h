#pragma once
// An axis-aligned box in the object's frame (it turns with the object), scaled by its world scale.
#include "engine/physics/collider_2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);

 protected:
  Vec2 HalfExtent(Vec2 absoluteScale) const override;
  void WriteShape(b2Shape& shape, const Placement& placement) const override;
  b2Fixture* CreateFixture(b2Body& body, const Placement& placement) override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
