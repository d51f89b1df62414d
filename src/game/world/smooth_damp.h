#pragma once
// A critically damped spring toward a goal: the camera's smoothing.
#include "engine/core/vec3.h"

namespace game {

class SmoothDamp {
 public:
  // One step of `dt` seconds from `current` toward `target`; `velocity` carries the state.
  static float Step(float current, float target, float& velocity, float smoothTime, float dt);
  static engine::Vec3 Step(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity,
                           float smoothTime, float dt);
};

}  // namespace game
