/*
 * Adds a damped sine along the punch vector to the rest value read in Begin, and writes the sum
 * through the setter.
 */
#include "engine/tween/detail/punch_driver.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/tween/detail/value_driver.h"

namespace engine {

// The swing count must be whole for the sine to end at zero, hence the rounding: a vibrato of 10
// over 0.25 seconds gives 2.5, which becomes 3.
PunchDriver::PunchDriver(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch,
                         float duration, int vibrato, float elasticity)
    : get_(std::move(get)),
      set_(std::move(set)),
      punch_(punch),
      swings_(std::max(2, static_cast<int>(std::lround(vibrato * duration)))),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchDriver::Apply(float eased, bool snapping) {
  // One half sine per swing under a linearly shrinking envelope: zero at both ends.
  float wave = std::sin(std::numbers::pi_v<float> * swings_ * eased);
  // Negative half waves lie on the far side of rest; an elasticity of 0 flattens them and 1 leaves
  // them whole.
  if (wave < 0) wave *= elasticity_;
  Vec3 value = rest_ + punch_ * (wave * (1 - eased));
  set_(snapping ? SnapValue(value) : value);
}

}  // namespace engine
