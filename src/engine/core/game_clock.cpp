#include "engine/core/game_clock.h"

namespace engine {

void GameClock::BeginFrame(float realDelta) {
  real_delta_ = realDelta;
  delta_ = realDelta * time_scale_;
  time_ += delta_;
  real_time_ += realDelta;
  physics_debt_ += delta_;
  ++frame_count_;
}

int GameClock::TakeDuePhysicsSteps(int maxSteps) {
  int steps = 0;
  // A small tolerance so that 1/60 s frames land on the 0.02 s grid without drift.
  while (physics_debt_ + 1e-7 >= kFixedDelta && steps < maxSteps) {
    physics_debt_ -= kFixedDelta;
    ++steps;
  }
  if (steps == maxSteps && physics_debt_ > kFixedDelta) physics_debt_ = 0;
  return steps;
}

}  // namespace engine
