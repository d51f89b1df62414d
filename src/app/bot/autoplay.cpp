/*
 * Decides whether the bot taps and where. NextTap looks for the menu buttons first, and a button
 * that can be pressed takes the whole call. With none found, control falls through to Play, which
 * starts the run or asks the planner about a jump. Both paths keep counters between calls, so
 * their delays are measured in calls, not seconds.
 */
#include "app/bot/autoplay.h"

#include <array>

#include "engine/core/scene.h"
#include "engine/ui/ui_system.h"
#include "game/balls/hero_manager.h"
#include "game/flow/game_manager.h"

namespace app {

namespace {
// Retry after a game over, resume a paused game, play from the title.
constexpr std::array<std::string_view, 3> kButtons{"btn-go-retry", "btnPauseResume",
                                                   "btnPortadaPlay"};
}  // namespace

Autoplay::Autoplay(engine::Scene& scene)
    : scene_(scene), buttons_(scene, scene.Service<engine::UiSystem>()), planner_(scene) {}

std::optional<Tap> Autoplay::NextTap() {
  for (std::string_view name : kButtons) {
    if (auto at = buttons_.Find(name)) return PressWhenSteady(name, *at);
  }
  steady_frames_ = 0;
  return Play();
}

std::optional<Tap> Autoplay::PressWhenSteady(std::string_view name, std::pair<int, int> at) {
  if (name != steady_name_ || at != steady_at_) {
    steady_name_ = name;
    steady_at_ = at;
    steady_frames_ = 0;
  }
  // The press comes on the 30th call in a row with the same name and place; clearing the count
  // makes a second press wait 30 more.
  if (++steady_frames_ < kSteadyFrames) return std::nullopt;
  steady_frames_ = 0;
  return Tap{at};
}

std::optional<Tap> Autoplay::Play() {
  if (cooldown_ > 0) {
    --cooldown_;
    return std::nullopt;
  }
  game::GameManager* run = game::GameManager::instance();
  if (!run || !run->flagEnabled) {
    armed_frames_ = 0;
    return std::nullopt;
  }
  bool tap = false;
  if (!run->flagReady) {
    tap = ++armed_frames_ >= kStartDelay;
  } else if (game::HeroManager* balls = game::HeroManager::instance(); balls && run->running()) {
    tap = planner_.ShouldTap(balls->heroes());
  }
  if (!tap) return std::nullopt;
  armed_frames_ = 0;
  cooldown_ = kTapCooldown;
  return Tap{};
}

}  // namespace app
