#pragma once
// The world's managers: streaming and score ("GameWorld") and the effects ("EffectManager"),
// with the layer "layer_ticle" that parents particles, goal lines and effects.
#include "engine/core/scene.h"

namespace game {

class WorldObjects {
 public:
  static void Build(engine::Scene& scene);
};

}  // namespace game
