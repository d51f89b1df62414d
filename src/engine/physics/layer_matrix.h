#pragma once
// Which physics layers collide, read by Box2D for every new contact: the colliders' objects'
// current layers decide, and effector areas touch nothing.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>

#include "engine/core/layer_table.h"

namespace engine {

class LayerMatrix : public b2ContactFilter {
 public:
  LayerMatrix();

  void Set(int layerA, int layerB, bool collide);
  bool Get(int layerA, int layerB) const;

  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

 private:
  std::array<std::uint32_t, LayerTable::kCount> masks_;
};

}  // namespace engine
