/*
 * Both fills invert the quad's corner mapping, then let ForEachSpan find the run of pixels on each
 * row where s and t lie in 0 to 1. Textured steps through texels along that run, and Flat passes
 * it straight on with one colour. Corners 0, 1 and 3 define the mapping; corner 2 only helps bound
 * the rows, so the shape must be a parallelogram.
 */
#include "engine/render/quad_filler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/span_blender.h"

namespace engine {

namespace {
// Screen to quad coordinates: s runs 0 to 1 along the top edge, t 0 to 1 down the left edge.
struct Inverse {
  Vec2 origin;
  float dsdx = 0, dsdy = 0, dtdx = 0, dtdy = 0;

  static bool Make(const Quad& q, Inverse& out) {
    Vec2 a = q[1] - q[0];
    Vec2 b = q[3] - q[0];
    // The signed area of the parallelogram; near zero the quad has collapsed and has no inverse.
    // Edges (10, 0) and (0, 20) give 200, so dsdx is 20 / 200 = 0.1 per pixel.
    float det = a.x * b.y - a.y * b.x;
    if (std::abs(det) < 1e-6f) return false;
    out = {q[0], b.y / det, -b.x / det, -a.y / det, a.x / det};
    return true;
  }
  float S(float x, float y) const { return (x - origin.x) * dsdx + (y - origin.y) * dsdy; }
  float T(float x, float y) const { return (x - origin.x) * dtdx + (y - origin.y) * dtdy; }
};

// Narrows [lo, hi) to the x where 0 <= value0 + slope × x < 1.
void Narrow(float value0, float slope, float& lo, float& hi) {
  // The value is constant along the row, so the row is kept whole or emptied, and the divisions
  // below are avoided.
  if (slope == 0) {
    if (value0 < 0 || value0 >= 1) hi = lo;
    return;
  }
  float a = -value0 / slope;
  float b = (1 - value0) / slope;
  // A negative slope enters at value 1 and leaves at 0, so the two crossings are put in order
  // first.
  lo = std::max(lo, std::min(a, b));
  hi = std::min(hi, std::max(a, b));
}

// Calls `span(y, x0, x1, s, t)` for each clipped row inside the quad, with s and t at the
// first pixel's centre.
template <class Span>
void ForEachSpan(const RasterTarget& target, const Quad& q, const Inverse& inv, Span span) {
  float top = std::min({q[0].y, q[1].y, q[2].y, q[3].y});
  float bottom = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
  int y0 = std::max(FirstCentre(top), target.clipY0);
  int y1 = std::min(FirstCentre(bottom), target.clipY1);
  for (int y = y0; y < y1; ++y) {
    float yc = y + 0.5f;
    // Limits that still fit an int, as FirstCentre casts what remains of them.
    float lo = -1e9f;
    float hi = 1e9f;
    Narrow(inv.S(0, yc), inv.dsdx, lo, hi);
    Narrow(inv.T(0, yc), inv.dtdx, lo, hi);
    if (lo >= hi) continue;
    int x0 = std::max(FirstCentre(lo), target.clipX0);
    int x1 = std::min(FirstCentre(hi), target.clipX1);
    if (x0 < x1) span(y, x0, x1, inv.S(x0 + 0.5f, yc), inv.T(x0 + 0.5f, yc));
  }
}
}  // namespace

void QuadFiller::Textured(const RasterTarget& target, const Quad& corners, const Texture& texture,
                          const ScreenRect& texels, argb::Tint tint) {
  Inverse inv;
  if (tint.a == 0 || !Inverse::Make(corners, inv)) return;
  int tw = texture.width();
  // The small slack keeps rounding noise at a region's edge from adding a texel: x 8 and width 8
  // give 8 to 15.
  int uLo = std::clamp(static_cast<int>(std::floor(texels.x + 1e-3f)), 0, tw - 1);
  int uHi = std::clamp(static_cast<int>(std::ceil(texels.x + texels.w - 1e-3f)) - 1, uLo, tw - 1);
  int vLo = std::clamp(static_cast<int>(std::floor(texels.y + 1e-3f)), 0, texture.height() - 1);
  int vHi = std::clamp(static_cast<int>(std::ceil(texels.y + texels.h - 1e-3f)) - 1, vLo,
                       texture.height() - 1);
  const std::uint32_t* base = texture.premultiplied();
  std::uint32_t sampled[SpanBlender::kChunk];
  // Texel positions in 16.16 fixed point.
  auto fixed = [](float v) { return static_cast<int>(std::floor(v * 65536)); };
  int du = fixed(inv.dsdx * texels.w);
  int dv = fixed(inv.dtdx * texels.h);
  ForEachSpan(target, corners, inv, [&](int y, int x0, int x1, float s, float t) {
    // Worked out afresh for each row, so the rounding error of the steps does not build up from
    // one row to the next.
    int u = fixed(texels.x + s * texels.w);
    int v = fixed(texels.y + t * texels.h);
    std::uint32_t* p = target.Row(y);
    for (int x = x0; x < x1; x += SpanBlender::kChunk) {
      int n = std::min(SpanBlender::kChunk, x1 - x);
      for (int i = 0; i < n; ++i, u += du, v += dv) {
        // Stepping may drift just past the region, and the clamp keeps neighbouring texels out.
        sampled[i] = base[static_cast<long>(std::clamp(v >> 16, vLo, vHi)) * tw +
                          std::clamp(u >> 16, uLo, uHi)];
      }
      SpanBlender::Blend(sampled, p + x, n, tint);
    }
  });
}

void QuadFiller::Flat(const RasterTarget& target, const Quad& corners, std::uint32_t color) {
  Inverse inv;
  if ((color >> 24) == 0 || !Inverse::Make(corners, inv)) return;
  ForEachSpan(target, corners, inv, [&](int y, int x0, int x1, float, float) {
    SpanBlender::Fill(color, target.Row(y) + x0, x1 - x0);
  });
}

}  // namespace engine
