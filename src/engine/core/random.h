#pragma once
// The one seeded uniform generator behind every random draw of the game (PCG32), so that a
// seed and a tap list replay a run exactly on any machine.
#include <cstdint>

#include "engine/core/vec2.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }

  void Seed(std::uint64_t seed);
  std::uint32_t NextU32();

  // An integer from a up to but excluding b; a when b <= a.
  int Range(int a, int b);
  // A float in [a, b], both ends included.
  float Range(float a, float b);
  // A float in [0, 1], both ends included.
  float Value();
  // A point uniform over the unit disc.
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

}  // namespace engine
