#pragma once
// Tells, for the headless summary, what each lost ball was lost to: a ball found dead at the end
// of a frame is judged by what touches it (spike ball, cross, spike), by a jump of its position
// (a black hole threw it into rock), else a laser; a ball gone while alive fell behind the view.
// Also counts the balls that splits made. Reads the scene only; changes nothing.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/frame_hook.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "game/balls/hero.h"
#include "game/balls/hero_manager.h"

namespace engine {
class Scene;
}

namespace app {

class LossCauses : public engine::FrameHook {
 public:
  enum Cause { kSpike, kSpikeBall, kLaser, kCross, kBlackHole, kFellBehind, kCauseCount };
  static constexpr std::array<std::string_view, kCauseCount> kNames{
      "spike", "spike_ball", "laser", "cross", "black_hole", "fell_behind"};
  // Farther than a ball moves in a frame at any speed: only a black hole moves it so far.
  static constexpr float kThrowDistance = 60;
  // Contact reach beyond the ball's radius, as the ball has moved on a little since the hit.
  static constexpr float kTouchMargin = 6;

  explicit LossCauses(engine::Scene& scene);
  void OnFrameEnd(float realDelta) override;

  int lost(Cause cause) const { return lost_[cause]; }
  int splits() const { return splits_; }

 private:
  struct Watched {
    engine::Ref<game::Hero> hero;
    engine::Vec2 position;
  };

  Cause Judge(const game::Hero& hero, engine::Vec2 before) const;
  void CountSplits(const std::vector<game::Hero*>& heroes);

  engine::Scene& scene_;
  std::uint32_t spikle_ = 0;
  std::uint32_t cross_ = 0;
  std::uint32_t spike_ = 0;
  engine::Ref<game::HeroManager> manager_;
  std::vector<Watched> watched_;
  // This frame's balls and last frame's live ones, sorted, for membership tests.
  std::vector<const game::Hero*> current_;
  std::vector<const game::Hero*> known_;
  std::array<int, kCauseCount> lost_{};
  int splits_ = 0;
};

}  // namespace app
