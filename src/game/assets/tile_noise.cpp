/*
 * Gives each lattice point a repeatable pseudo-random value and blends the four around a sample.
 * Wrapping the lattice coordinates before hashing is what makes the noise tile.
 */
#include "game/assets/tile_noise.h"

#include <cmath>

namespace game {

namespace {
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

int Wrap(int v, int period) {
  // The remainder keeps the sign of `v`, so -1 with period 8 gives -1 and is lifted to 7.
  int m = v % period;
  return m < 0 ? m + period : m;
}

float Fade(float t) {
  // The slope is zero at 0 and 1, which hides creases between cells.
  return t * t * (3 - 2 * t);
}
}  // namespace

float TileNoise::Lattice(int x, int y, int period) const {
  // Adding the period to the seed gives octaves different values at the same point.
  std::uint32_t h = Hash(static_cast<std::uint32_t>(Wrap(x, period)),
                         static_cast<std::uint32_t>(Wrap(y, period)), seed_ + period);
  return static_cast<float>(h & 0xffffu) / 65535.0f;
}

float TileNoise::Smooth(float x, float y, int period) const {
  // Floor, not a plain cast, keeps the fraction in range below zero: -0.25 gives cell -1 and
  // fraction 0.75.
  int ix = static_cast<int>(std::floor(x));
  int iy = static_cast<int>(std::floor(y));
  float fx = Fade(x - ix), fy = Fade(y - iy);
  float top =
      Lattice(ix, iy, period) + (Lattice(ix + 1, iy, period) - Lattice(ix, iy, period)) * fx;
  float bottom = Lattice(ix, iy + 1, period) +
                 (Lattice(ix + 1, iy + 1, period) - Lattice(ix, iy + 1, period)) * fx;
  return top + (bottom - top) * fy;
}

float TileNoise::At(float x, float y) const {
  return Smooth(x, y, period_);
}

float TileNoise::Fractal(float x, float y, int octaves) const {
  float sum = 0, weight = 1, total = 0;
  int scale = 1;
  for (int o = 0; o < octaves; ++o) {
    // Coordinates and period grow together, so each octave still repeats after `period_` cells of
    // the caller's `x`. At least one octave is needed, or the final division is 0 / 0.
    sum += Smooth(x * scale, y * scale, period_ * scale) * weight;
    total += weight;
    weight *= 0.5f;
    scale *= 2;
  }
  return sum / total;
}

}  // namespace game
