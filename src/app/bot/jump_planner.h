#pragma once
// The autoplay's look-ahead. Every tap makes every ball jump, so it plans one tap sequence for
// the leading balls together: it searches the sequences of up to a few taps on a grid of moments
// over the next second or so, flies each ball through each of them (BallFlight) past rock,
// spikes and the forecast moving hazards, and taps now only when the best sequence starts with a
// tap now. A sequence is worth more the longer the balls live, the more room they keep around
// them, the farther they get and the fewer taps it spends.
#include <array>
#include <cstdint>
#include <vector>

#include "app/bot/ball_flight.h"
#include "app/bot/hazard_forecast.h"
#include "engine/physics/overlap_snapshot.h"

namespace engine {
class GameClock;
class PhysicsWorld;
class Scene;
}  // namespace engine

namespace game {
class Hero;
}

namespace app {

class JumpPlanner {
 public:
  static constexpr float kSampleStep = 1.0f / 30.0f;
  // The samples at which a tap may start: close together soon, where timing matters most.
  static constexpr std::array<int, 15> kMomentStarts{0,  2,  4,  6,  8,  10, 12, 14,
                                                     17, 20, 23, 26, 29, 32, 35};
  static constexpr int kSamples = 38;
  static constexpr int kMoments = static_cast<int>(kMomentStarts.size());
  static constexpr int kMaxTaps = 2;
  static constexpr int kBallsWatched = 3;

  explicit JumpPlanner(engine::Scene& scene);

  // Whether to tap this frame.
  bool ShouldTap(const std::vector<game::Hero*>& heroes);

 private:
  using Flights = std::vector<BallFlight>;

  // Flies every ball through one moment, the tap (if any) landing early in it.
  void Advance(Flights& flights, int moment, bool tap) const;
  // The best worth reachable from this moment on, having flown it with `tap` after `spent` taps.
  // It stops early once a sequence is worth as much as `rival` within the tie margin: then the
  // rival cannot clearly win, which is all the caller asks.
  float Search(Flights flights, int moment, int spent, int tapsLeft, bool tap, float rival) const;
  float Worth(const Flights& flights, int taps) const;
  static bool Matches(float worth, float rival);
  bool Prepare(const std::vector<game::Hero*>& heroes);
  static float TapDelay(const engine::GameClock& clock);
  // Takes the rock, spikes and pickups every flight of this look-ahead may reach.
  void TakeNear(float speed);

  engine::Scene& scene_;
  engine::PhysicsWorld* physics_;
  HazardForecast hazards_;
  engine::OverlapSnapshot near_;
  BallFlight::World world_;
  Flights start_;
  std::vector<float> start_x_;
  float progress_span_ = 1;
  float tap_delay_ = 0;
};

}  // namespace app
