#pragma once
// The rows of ARGB words the offscreen rasteriser draws into, and the clip box (whole pixels,
// right and bottom exclusive) that every fill stays inside.
#include <cmath>
#include <cstdint>

namespace engine {

// The first pixel whose centre is at or past `edge`: a span [a, b) covers the pixels from
// FirstCentre(a) up to, not including, FirstCentre(b).
inline int FirstCentre(float edge) {
  float v = edge - 0.5f;
  int i = static_cast<int>(v);
  return i + (static_cast<float>(i) < v);
}

struct RasterTarget {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int clipX0 = 0;
  int clipY0 = 0;
  int clipX1 = 0;
  int clipY1 = 0;

  std::uint32_t* Row(int y) const { return pixels + static_cast<long>(y) * width; }
};

}  // namespace engine
