#pragma once
// The platform services of the game scene: the cross-promotion catalogue, the
// share service, and the leaderboard panel.
#include <string>

#include "engine/core/scene.h"

namespace game {

class ServiceObjects {
 public:
  static void Build(engine::Scene& scene);

 private:
  static void BuildCatalogue(engine::Scene& scene);
  static void BuildLeaderboardPanel(engine::Scene& scene);
};

}  // namespace game
