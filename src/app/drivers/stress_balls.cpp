#include "app/drivers/stress_balls.h"

#include "engine/core/game_object.h"
#include "game/balls/hero_manager.h"
#include "game/flow/game_manager.h"

namespace app {

void StressBalls::OnFrameEnd(float /*realDelta*/) {
  game::GameManager* run = game::GameManager::instance();
  game::HeroManager* balls = game::HeroManager::instance();
  if (!run || !balls || !run->running()) return;
  engine::GameObject* leader = balls->GetPlayer();
  if (!leader) return;
  engine::Vec3 at = leader->transform().position();
  // A fixed fan of places behind the leader: the same run every time.
  for (int k = static_cast<int>(balls->heroes().size()); k < count_; ++k) {
    engine::Vec2 place{at.x - 12.0f * static_cast<float>(k % 8),
                       at.y + 10.0f * static_cast<float>(k % 5) - 20.0f};
    balls->Spawn(place, game::HeroManager::kSpawnGrow, {0, 0}, 0, false);
  }
}

}  // namespace app
