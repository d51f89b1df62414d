/*
 * After each frame, folds the current hero manager's losses and ball count into totals that
 * outlast that manager.
 */
#include "app/report/ball_tally.h"

#include <algorithm>

namespace app {

void BallTally::OnFrameEnd(float /*realDelta*/) {
  game::HeroManager* manager = game::HeroManager::instance();
  if (!manager) return;
  if (manager_.get() != manager) {
    manager_ = engine::Ref<game::HeroManager>(manager);
    counted_losses_ = 0;
  }
  // Adds only the increase: losses going from 3 to 5 add 2.
  deaths_ += manager->losses() - counted_losses_;
  counted_losses_ = manager->losses();
  peak_balls_ = std::max(peak_balls_, static_cast<int>(manager->heroes().size()));
}

}  // namespace app
