#pragma once
// One ball's flight as the autoplay foresees it: pushed right at its speed cap, pulled down by
// the world's gravity, lifted by the same speed change a tap gives, landing on floors, bumping
// ceilings and held by walls. Rock and spikes are asked of the physics world, moving hazards of
// the forecast.
#include <cstdint>

#include "engine/core/vec2.h"

namespace engine {
class OverlapSnapshot;
}

namespace game {
class Hero;
}

namespace app {

class HazardForecast;

class BallFlight {
 public:
  // What the flight may run into, and how it is judged.
  struct World {
    // Rock, spikes and pickups near the look-ahead, taken from the physics world.
    const engine::OverlapSnapshot* near = nullptr;
    const HazardForecast* hazards = nullptr;
    std::uint32_t rock = 0;
    std::uint32_t spikes = 0;
    std::uint32_t pickups = 0;
    // The view's middle height and half height: a ball beyond it is lost.
    float viewY = 0;
    float viewHalf = 320;
  };
  // A ball resting on rock touches it; only a deeper overlap stops it.
  static constexpr float kRockShrink = 0.9f;
  static constexpr float kSpikeMargin = 3;
  // Room beyond the ball's radius that counts as clear of rock and spikes.
  static constexpr float kClearance = 28;
  static constexpr float kBounce = 0.2f;
  static constexpr float kPhysicsStep = 0.02f;

  BallFlight(const game::Hero& hero, float gravity);

  // Advances by dt, jumping `jumpAfter` into it (none when negative); `t` is the time from now
  // at the end.
  void Step(const World& world, float dt, float t, float jumpAfter);
  // Counts whether the ball now has room around it.
  void NoteClearance(const World& world);

  bool dead() const { return dead_; }
  float alive() const { return alive_; }
  float x() const { return position_.x; }
  float radius() const { return radius_; }
  int clearSamples() const { return clear_; }
  int pickups() const { return pickups_; }

 private:
  bool Rock(const World& world, engine::Vec2 at) const;

  engine::Vec2 position_;
  float vx_ = 0;
  float vy_ = 0;
  float radius_ = 0;
  float gravity_ = 0;
  float jumpSpeed_ = 0;
  bool dead_ = false;
  float alive_ = 0;
  int clear_ = 0;
  int pickups_ = 0;
};

}  // namespace app
