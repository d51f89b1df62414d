/*
 * Reads the start angle in Begin, and from then on adds the eased share of one signed turn to it.
 */
#include "engine/tween/detail/angle_driver.h"

#include <cmath>
#include <utility>

namespace engine {

AngleDriver::AngleDriver(std::function<float()> get, std::function<void(float)> set, float end)
    : get_(std::move(get)), set_(std::move(set)), end_(end) {}

void AngleDriver::Begin() {
  start_ = get_();
  // The remainder drops whole turns: from 350 to 10 the difference of -340 becomes 20, so Apply
  // runs up to 370 and Finish then writes 10.
  turn_ = std::remainder(end_ - start_, 360.0f);
}

void AngleDriver::Apply(float eased, bool snapping) {
  float angle = start_ + turn_ * eased;
  set_(snapping ? std::round(angle) : angle);
}

}  // namespace engine
