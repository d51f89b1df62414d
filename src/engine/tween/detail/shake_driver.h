#pragma once
// A shake: the vector jumps between random offsets in the x-y plane and ends exactly at rest.
// Vibrato is offsets per second (at least two per shake); each offset points roughly opposite
// the previous one, turned by up to `randomness` degrees; with fade-out the offsets shrink to
// nothing. The offsets are drawn when the shake is made, so loops repeat the same shake.
#include <functional>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/recycling_allocator.h"
#include "engine/core/vec3.h"
#include "engine/tween/detail/tween_driver.h"

namespace engine {

struct ShakeSettings {
  float duration = 1;
  Vec3 strength{1, 1, 1};
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
};

class ShakeDriver : public TweenDriver {
 public:
  ShakeDriver(std::function<Vec3()> get, std::function<void(Vec3)> set,
              const ShakeSettings& settings, Random& random, BlockRecycler& blocks);

  void Begin() override { rest_ = get_(); }
  void Apply(float eased, bool snapping) override;
  void Finish() override { set_(rest_); }

 private:
  std::function<Vec3()> get_;
  std::function<void(Vec3)> set_;
  std::vector<Vec3, RecyclingAllocator<Vec3>> offsets_;  // rest, the drawn offsets, rest
  Vec3 rest_;
};

}  // namespace engine
