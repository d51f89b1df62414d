#pragma once
// Many circle queries in one region of a world that holds still meanwhile (a look-ahead): the
// colliders of a layer mask near the region are taken once from the broad phase (a look-ahead's
// region holds a few dozen at most), so each query scans their bounds instead of walking the
// world's tree or the layers' lists. Answers as PhysicsWorld::OverlapCircle would (whether it
// finds a collider); a circle reaching out of the region asks the world.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/vec2.h"

namespace engine {

class PhysicsWorld;

class OverlapSnapshot {
 public:
  // Takes in the colliders of `layerMask` whose shapes may touch the box from `low` to `high`.
  void Take(PhysicsWorld& world, Vec2 low, Vec2 high, std::uint32_t layerMask);
  // `layerMask` within the mask taken, or the world is asked.
  bool Circle(Vec2 center, float radius, std::uint32_t layerMask) const;

 private:
  struct Entry {
    b2AABB box;
    // The bit of its object's layer.
    std::uint32_t layer;
    b2Fixture* fixture;
  };

  PhysicsWorld* world_ = nullptr;
  b2AABB region_{};
  std::uint32_t mask_ = 0;
  std::vector<Entry> entries_;
  std::vector<b2Fixture*> gathered_;
};

}  // namespace engine
