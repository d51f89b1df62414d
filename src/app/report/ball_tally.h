#pragma once
// Counts, over a whole run and across scene reloads, the most balls alive at once and the balls
// lost, for the headless summary.
#include "engine/core/frame_hook.h"
#include "engine/core/ref.h"
#include "game/balls/hero_manager.h"

namespace app {

class BallTally : public engine::FrameHook {
 public:
  void OnFrameEnd(float realDelta) override;

  int peakBalls() const { return peak_balls_; }
  int deaths() const { return deaths_; }

 private:
  engine::Ref<game::HeroManager> manager_;
  int counted_losses_ = 0;
  int peak_balls_ = 0;
  int deaths_ = 0;
};

}  // namespace app
