#pragma once
// Smooth value noise that repeats every `period` lattice cells in x and y, so a texture sampled
// over whole periods tiles without a seam.
#include <cstdint>

namespace game {

class TileNoise {
 public:
  TileNoise(int period, std::uint32_t seed) : period_(period), seed_(seed) {}

  // In [0, 1]; `x` and `y` in lattice cells.
  float At(float x, float y) const;
  // Octaves of doubling frequency and halving weight, normalised to [0, 1].
  float Fractal(float x, float y, int octaves) const;

 private:
  float Lattice(int x, int y, int period) const;
  float Smooth(float x, float y, int period) const;

  int period_;
  std::uint32_t seed_;
};

}  // namespace game
