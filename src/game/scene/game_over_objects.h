#pragma once
// The end-of-run screens: game over (score, best, skin, retry, share, pickers, links) and the
// continue offer with its countdown bar.
#include "engine/core/scene.h"

namespace game {

class GameOverObjects {
 public:
  static void Build(engine::Scene& scene);

 private:
  static void BuildGameOver(engine::Scene& scene);
  static void BuildContinue(engine::Scene& scene);
};

}  // namespace game
