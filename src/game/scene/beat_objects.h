#pragma once
// The beat detector, on the "SoundManager" object so that it listens to the music source there.
#include "engine/core/scene.h"

namespace game {

class BeatObjects {
 public:
  static void Build(engine::Scene& scene);
};

}  // namespace game
