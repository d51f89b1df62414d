#pragma once
// The "SoundManager" object: the looping music source on the object itself (the spectrum reads
// it there) and the effect sources on its children.
#include "engine/core/scene.h"

namespace game {

class AudioObjects {
 public:
  static constexpr int kEffectSources = 4;

  static void Build(engine::Scene& scene);
};

}  // namespace game
