#pragma once
// The bot behind --autoplay. It reads the game's state but acts only as a player would: it
// clicks the title's play button and the game-over retry button where they are drawn (through
// the event router), resumes a paused game, taps to start a run, then taps when its look-ahead
// says so. It draws no random numbers, so the same seed gives the same run.
#include <optional>
#include <string_view>
#include <utility>

#include "app/bot/button_locator.h"
#include "app/bot/jump_planner.h"
#include "app/cli/tap_list.h"

namespace engine {
class Scene;
}

namespace app {

class Autoplay {
 public:
  // A button must hold still this long before the bot presses it (it may still be sliding in).
  static constexpr int kSteadyFrames = 30;
  // Frames the bot lets pass between arming a run and the tap that starts it.
  static constexpr int kStartDelay = 20;
  // A tap lands at the next physics step; the bot waits to see it before it taps again.
  static constexpr int kTapCooldown = 3;

  explicit Autoplay(engine::Scene& scene);

  // This frame's tap, if any; asked before the frame runs.
  std::optional<Tap> NextTap();

 private:
  std::optional<Tap> PressWhenSteady(std::string_view name, std::pair<int, int> at);
  std::optional<Tap> Play();

  engine::Scene& scene_;
  ButtonLocator buttons_;
  JumpPlanner planner_;
  std::string_view steady_name_;
  std::pair<int, int> steady_at_{-1, -1};
  int steady_frames_ = 0;
  int armed_frames_ = 0;
  int cooldown_ = 0;
};

}  // namespace app
