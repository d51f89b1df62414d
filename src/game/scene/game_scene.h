#pragma once
// Builds the one game scene: every object, template and setting the game looks up.
#include "engine/core/scene.h"

namespace game {

class GameScene {
 public:
  static void Build(engine::Scene& scene);
};

}  // namespace game
