#pragma once
// Premultiplied ARGB8888 words and the operations the offscreen rasteriser runs per pixel.
// Blending is source-over, the same sums as SDL's blend mode: colour = src + dst × (1 - srcA),
// alpha = srcA + dstA × (1 - srcA).
#include <algorithm>
#include <cstdint>

#include "engine/core/color.h"

namespace engine::argb {

inline std::uint32_t Byte(float v) {
  return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

// x / 255 rounded, for x up to 255 × 255.
inline std::uint32_t Div255(std::uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// `c` with its colour weighted by its alpha.
inline std::uint32_t Premultiply(Color c) {
  std::uint32_t a = Byte(c.a);
  return (a << 24) | (Div255(Byte(c.r) * a) << 16) | (Div255(Byte(c.g) * a) << 8) |
         Div255(Byte(c.b) * a);
}

inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
  std::uint32_t keep = 255 - (src >> 24);
  std::uint32_t rb = (dst & 0xFF00FFu) * keep + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  std::uint32_t ag = ((dst >> 8) & 0xFF00FFu) * keep + 0x800080u;
  ag = (ag + ((ag >> 8) & 0xFF00FFu)) & 0xFF00FF00u;
  return src + rb + ag;
}

// Over, skipping the sums for clear and opaque sources.
inline void Put(std::uint32_t src, std::uint32_t& dst) {
  std::uint32_t a = src >> 24;
  if (a == 255) {
    dst = src;
  } else if (a != 0) {
    dst = Over(src, dst);
  }
}

// A colour multiplier in bytes; opaque white leaves texels as they are.
struct Tint {
  std::uint32_t r = 255;
  std::uint32_t g = 255;
  std::uint32_t b = 255;
  std::uint32_t a = 255;

  static Tint Of(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
  bool white() const { return (r & g & b & a) == 255; }
  bool operator==(const Tint&) const = default;
  // Multipliers for a premultiplied texel: every channel by the alpha, colours by their own.
  std::uint32_t red() const { return Div255(r * a); }
  std::uint32_t green() const { return Div255(g * a); }
  std::uint32_t blue() const { return Div255(b * a); }
  std::uint32_t Apply(std::uint32_t t) const {
    return (Div255((t >> 24) * a) << 24) | (Div255(((t >> 16) & 255) * red()) << 16) |
           (Div255(((t >> 8) & 255) * green()) << 8) | Div255((t & 255) * blue());
  }
};

// a + (b - a) × f / 256 on every channel, f in [0, 256].
inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
  std::uint32_t g = 256 - f;
  std::uint32_t rb = (((a & 0xFF00FFu) * g + (b & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
  std::uint32_t ag = (((a >> 8) & 0xFF00FFu) * g + ((b >> 8) & 0xFF00FFu) * f) & 0xFF00FF00u;
  return rb | ag;
}

}  // namespace engine::argb
