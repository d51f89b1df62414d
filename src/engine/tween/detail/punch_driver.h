#pragma once
// A punch: the vector swings out along the punch, back past its rest value and out again with
// shrinking swings, and ends exactly at rest. Vibrato is swings per second (at least two per
// punch); elasticity in [0, 1] scales the swings to the opposite side (0: never past rest).
#include <functional>

#include "engine/core/vec3.h"
#include "engine/tween/detail/tween_driver.h"

namespace engine {

class PunchDriver : public TweenDriver {
 public:
  PunchDriver(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, float duration,
              int vibrato, float elasticity);

  void Begin() override { rest_ = get_(); }
  void Apply(float eased, bool snapping) override;
  void Finish() override { set_(rest_); }

 private:
  std::function<Vec3()> get_;
  std::function<void(Vec3)> set_;
  Vec3 punch_;
  int swings_;
  float elasticity_;
  Vec3 rest_;
};

}  // namespace engine
