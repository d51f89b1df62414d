/*
 * Derives every draw from one 64-bit state that NextU32 advances. The number and order of calls
 * therefore decide all later results, and Range may take more than one draw.
 */
#include "engine/core/random.h"

#include <cmath>
#include <numbers>

namespace engine {

void Random::Seed(std::uint64_t seed) {
  state_ = 0;
  // The increment must be odd for the full period; seed 1 gives 3.
  increment_ = (seed << 1u) | 1u;
  NextU32();
  state_ += 0x853c49e6748fea9bULL ^ seed;
  NextU32();
}

std::uint32_t Random::NextU32() {
  std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Lemire's multiply-shift keeps the draw unbiased without a division per call.
  std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * span;
  auto low = static_cast<std::uint32_t>(m);
  if (low < span) {
    // This is 2^32 mod span: for span 10 it is 6, so low values 0 to 5 are redrawn.
    auto threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
    while (low < threshold) {
      m = static_cast<std::uint64_t>(NextU32()) * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(a + static_cast<std::int64_t>(m >> 32));
}

float Random::Value() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 includes both ends.
  return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b) {
  return a + (b - a) * Value();
}

Vec2 Random::InsideUnitCircle() {
  // Area grows with the square of the radius, so a draw of 0.25 must give 0.5.
  float radius = std::sqrt(Value());
  float angle = Value() * 2.0f * std::numbers::pi_v<float>;
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
