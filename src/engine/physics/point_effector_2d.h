#pragma once
// Pushes dynamic bodies on the layers of its mask that overlap this object's colliders (its
// area) away from the object's position, every physics step while enabled. A negative magnitude
// pulls toward the centre. Mark the area's colliders usedByEffector so the area touches nothing.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

class b2Body;

namespace engine {

class PhysicsWorld;

class PointEffector2D : public Component {
 public:
  enum class ForceMode { Constant, InverseLinear, InverseSquared };

  // World units of force; the inverse modes divide by the distance (world units) or its square.
  float forceMagnitude = 0;
  ForceMode forceMode = ForceMode::Constant;
  std::uint32_t colliderMask = 0xffffffffu;

  ~PointEffector2D() override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  // Before each Box2D step; `bodies` is the world's kept list to gather the bodies in.
  void Apply(std::vector<b2Body*>& bodies);
  void Unbind() { world_ = nullptr; }
  PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
