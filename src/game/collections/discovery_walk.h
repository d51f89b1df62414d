#pragma once
// The weighted pick shared by both catalogues: a draw in [0, total weight] walks the records in
// order, and a walk that passes the end settles on the last record.
#include <vector>

#include "engine/core/random.h"

namespace game {

class DiscoveryWalk {
 public:
  // Index chosen by the remaining draw `r`; -1 only for an empty list.
  static int Choose(const std::vector<float>& weights, float r);
  // Draws r uniformly in [0, sum of weights], then walks.
  static int Draw(const std::vector<float>& weights, engine::Random& random);
};

}  // namespace game
