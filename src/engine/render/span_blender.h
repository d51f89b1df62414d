#pragma once
// Blends a row of premultiplied texels, or one colour, over a row of the target: the inner loop
// of every offscreen fill, four pixels at a time where SSE2 is there.
#include <cstdint>

#include "engine/render/argb.h"

namespace engine {

class SpanBlender {
 public:
  // Longest row a sampler hands over at once.
  static constexpr int kChunk = 256;

  static void Blend(const std::uint32_t* src, std::uint32_t* dst, int count, argb::Tint tint);
  static void Fill(std::uint32_t color, std::uint32_t* dst, int count);
  // out[i] = argb::Lerp(a[i], b[i], weight): one row of texels mixed with the next.
  static void Mix(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t weight,
                  std::uint32_t* out, int count);
  // Blends over `count` pixels of `dst` the premultiplied colours along a row whose red, green,
  // blue and alpha (16.16 fixed point, 0 to 255, clamped) start at `at` and change by `step` per
  // pixel. Where `room` (pixels of the row from `dst` on) allows, the last few pixels go four at
  // a time too, the ones past `count` left as they are.
  static void ShadeOver(const int* at, const int* step, std::uint32_t* dst, int count, int room);
  // out[i] = argb::Lerp(from[left[i]], from[right[i]], weights[i]): texel pairs along a row.
  static void MixPairs(const std::uint32_t* from, const int* left, const int* right,
                       const std::uint32_t* weights, std::uint32_t* out, int count);
};

}  // namespace engine
