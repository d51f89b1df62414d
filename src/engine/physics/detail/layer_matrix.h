#pragma once
// Which physics layers collide, read by Box2D for every new contact: the colliders' objects'
// current layers decide, and effector areas touch nothing. Each fixture's filter carries its
// layer and row folded to 16 bits, so most pairs are turned down without reaching the objects.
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

  // The filter of a collider on `layer`; an effector area (or no layer) gets an empty one.
  b2Filter FilterFor(int layer, bool usedByEffector) const;
  // Layer bits folded onto 16, as fixture filters hold them: a layer outside the fold's bits is
  // surely outside the mask.
  static std::uint16_t Fold(std::uint32_t layers) {
    return static_cast<std::uint16_t>(layers | layers >> 16);
  }

 private:
  std::array<std::uint32_t, LayerTable::kCount> masks_;
};

}  // namespace engine
