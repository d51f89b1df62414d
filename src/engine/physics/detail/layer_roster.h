#pragma once
// The colliders on each physics layer, so a query on a sparse layer can look at their bounds
// instead of walking the whole broad phase, where crowds on other layers fill the box.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/layer_table.h"

namespace engine {

class Collider2D;

class LayerRoster {
 public:
  LayerRoster();

  // Moves the collider to the list of `layer`; -1 lists it nowhere.
  void Place(Collider2D& collider, int layer);

  // How many listed colliders of the mask's layers have a shape whose bounds touch `box`: 0, 1
  // (then `sole` is its fixture) or 2 for two or more, also when the layers hold too many to look
  // at.
  int Near(std::uint32_t layerMask, const b2AABB& box, b2Fixture*& sole) const;

 private:
  static constexpr std::size_t kMaxScanned = 64;
  static constexpr std::size_t kRoomAhead = 64;
  std::array<std::vector<Collider2D*>, LayerTable::kCount> lists_;
};

}  // namespace engine
