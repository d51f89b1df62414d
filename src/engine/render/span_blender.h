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
};

}  // namespace engine
