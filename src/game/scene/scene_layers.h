#pragma once
// The scene's physics layers, which the game finds by name, and the sorting layers in drawing
// order. Which layers collide is set by the objects that own them (the balls' pairs by
// BallObjects); every other pair collides.
#include "engine/core/scene.h"

namespace game {

class SceneLayers {
 public:
  static void Build(engine::Scene& scene);
};

}  // namespace game
