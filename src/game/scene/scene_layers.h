#pragma once
// The scene's physics layers, which the game finds by name.
#include "engine/core/scene.h"

namespace game {

class SceneLayers {
 public:
  static void Build(engine::Scene& scene);
};

}  // namespace game
