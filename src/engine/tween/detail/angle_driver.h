#pragma once
// Drives an angle in degrees to an end angle the shortest way round.
#include <functional>

#include "engine/tween/detail/tween_driver.h"

namespace engine {

class AngleDriver : public TweenDriver {
 public:
  AngleDriver(std::function<float()> get, std::function<void(float)> set, float end);

  void Begin() override;
  void Apply(float eased, bool snapping) override;
  void Finish() override { set_(end_); }

 private:
  std::function<float()> get_;
  std::function<void(float)> set_;
  float end_;
  float start_ = 0;
  float turn_ = 0;  // signed, within [-180, 180]
};

}  // namespace engine
