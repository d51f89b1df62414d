#pragma once
// The autoplay's look-ahead: for the leading balls it traces the flight with no tap and with one
// tap now or a little later, asks the physics world along each flight whether a ball would touch
// a hazard or run into the cave, and taps only when tapping now beats every later choice.
#include <cstdint>
#include <vector>

#include "engine/core/vec2.h"

namespace engine {
class PhysicsWorld;
class Scene;
}  // namespace engine

namespace game {
class Hero;
}

namespace app {

class JumpPlanner {
 public:
  static constexpr float kHorizon = 0.9f;
  static constexpr float kSampleStep = 1.0f / 30.0f;
  static constexpr int kBallsWatched = 3;

  explicit JumpPlanner(engine::Scene& scene);

  // Whether to tap this frame.
  bool ShouldTap(const std::vector<game::Hero*>& heroes) const;

 private:
  struct Flight {
    engine::Vec2 position;
    engine::Vec2 velocity;
    float radius = 0;
    float gravity = 0;
    float jumpSpeed = 0;
  };
  struct Outcome {
    float survived = 0;
    int pickups = 0;
  };

  static Flight FlightOf(const game::Hero& hero, float gravity);
  // jumpAt < 0: no tap at all.
  Outcome Trace(const Flight& flight, float jumpAt) const;
  bool Blocked(engine::Vec2 at, float radius) const;
  float Score(const std::vector<Flight>& flights, float jumpAt) const;

  engine::Scene& scene_;
  engine::PhysicsWorld* physics_;
  std::uint32_t deadly_ = 0;
  std::uint32_t cave_ = 0;
  std::uint32_t pickups_ = 0;
};

}  // namespace app
