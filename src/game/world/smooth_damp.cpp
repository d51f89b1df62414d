/*
 * Eases a value toward a target without a jump in speed. The caller must keep one velocity per
 * followed value and pass it back each step, as the vector form does per axis.
 */
#include "game/world/smooth_damp.h"

namespace game {

float SmoothDamp::Step(float current, float target, float& velocity, float smoothTime, float dt) {
  if (dt <= 0) return current;
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Pade approximation of exp(-x), accurate over the frame steps a game takes.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // From 0 toward 10 at rest, with smoothTime 0.15 and dt 1/60, next is about 0.21 and velocity
  // about 23.7.
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float next = target + (change + temp) * decay;
  // Never overshoot the goal.
  if ((target - current > 0) == (next > target)) {
    next = target;
    velocity = 0;
  }
  return next;
}

engine::Vec3 SmoothDamp::Step(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity,
                              float smoothTime, float dt) {
  return {Step(current.x, target.x, velocity.x, smoothTime, dt),
          Step(current.y, target.y, velocity.y, smoothTime, dt),
          Step(current.z, target.z, velocity.z, smoothTime, dt)};
}

}  // namespace game
