#pragma once
// The screen controller and the button relay with their pictures and sounds, the in-game HUD
// (score, pause, sound) and the "unlocked" banner.
#include "engine/core/scene.h"

namespace game {

class HudObjects {
 public:
  static void Build(engine::Scene& scene);

 private:
  static void BuildControllers(engine::Scene& scene);
  static void BuildHud(engine::Scene& scene);
  static void BuildBanner(engine::Scene& scene);
};

}  // namespace game
