#pragma once
// The platform services of the game scene: the cross-promotion catalogue, the share service,
// the leaderboard panel and the cross-promotion bubble on the title and game-over screens.
#include <string>

#include "engine/core/scene.h"

namespace game {

class ServiceObjects {
 public:
  // After the screens: the bubbles go on "GUIPortada" and "GUIGameOver" when they are there.
  static void Build(engine::Scene& scene);
  // A bubble switcher over one cross-promotion button per promoted game, under `screen`.
  static void BuildPromotionBubble(engine::Scene& scene, engine::GameObject& screen);

 private:
  static void BuildCatalogue(engine::Scene& scene);
  static void BuildLeaderboardPanel(engine::Scene& scene);
};

}  // namespace game
