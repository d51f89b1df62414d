/*
 * Draws a path of offsets in the constructor, then has Apply walk it in equal steps of the eased
 * fraction, blending between neighbours and adding the result to the rest value from Begin.
 */
#include "engine/tween/detail/shake_driver.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/tween/detail/value_driver.h"

namespace engine {

ShakeDriver::ShakeDriver(std::function<Vec3()> get, std::function<void(Vec3)> set,
                         const ShakeSettings& settings, Random& random, BlockRecycler& blocks)
    : get_(std::move(get)), set_(std::move(set)), offsets_(RecyclingAllocator<Vec3>(blocks)) {
  int segments = std::max(2, static_cast<int>(std::lround(settings.vibrato * settings.duration)));
  // The segments need one more point than their number: rest at each end and segments - 1 drawn
  // offsets between.
  offsets_.reserve(segments + 1);
  offsets_.emplace_back();
  float angle = random.Range(0.0f, 360.0f);
  for (int k = 1; k < segments; ++k) {
    if (k > 1) angle += 180 + random.Range(-settings.randomness, settings.randomness);
    // With five segments the fading sizes are 0.8, 0.6, 0.4 and 0.2 of the strength.
    float size = settings.fadeOut ? 1 - static_cast<float>(k) / segments : 1;
    float rad = angle * std::numbers::pi_v<float> / 180;
    offsets_.emplace_back(settings.strength.x * size * std::cos(rad),
                          settings.strength.y * size * std::sin(rad), 0.0f);
  }
  offsets_.emplace_back();
}

void ShakeDriver::Apply(float eased, bool snapping) {
  int segments = static_cast<int>(offsets_.size()) - 1;
  float at = std::clamp(eased, 0.0f, 1.0f) * segments;
  // At an eased value of 1 the position equals the segment count; capping the index keeps index +
  // 1 inside the list and leaves a blend factor of 1, which lands on the closing rest offset.
  int index = std::min(static_cast<int>(at), segments - 1);
  Vec3 value = rest_ + Vec3::Lerp(offsets_[index], offsets_[index + 1], at - index);
  set_(snapping ? SnapValue(value) : value);
}

}  // namespace engine
