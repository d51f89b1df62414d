/*
 * Picks an index by subtracting weights from a draw until it fits: with weights 0.3, 0 and 0.1, a
 * draw of 0.35 leaves 0.05 and lands on index 2.
 */
#include "game/collections/discovery_walk.h"

namespace game {

int DiscoveryWalk::Choose(const std::vector<float>& weights, float r) {
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (r <= weights[i]) return static_cast<int>(i);
    r -= weights[i];
  }
  // Rounding in the subtractions can leave r just above the last weight.
  return static_cast<int>(weights.size()) - 1;
}

int DiscoveryWalk::Draw(const std::vector<float>& weights, engine::Random& random) {
  float total = 0;
  for (float w : weights) total += w;
  return Choose(weights, random.Range(0.0f, total));
}

}  // namespace game
