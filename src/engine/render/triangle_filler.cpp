#include "engine/render/triangle_filler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/argb.h"
#include "engine/render/span_blender.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
// Colour (0 to 255) and texel position: the values interpolated across a triangle.
using Values = std::array<float, 6>;
using FixedValues = std::array<int, 6>;

Values ValuesOf(const Vertex& v, const Texture* texture) {
  float w = texture ? static_cast<float>(texture->width()) : 0;
  float h = texture ? static_cast<float>(texture->height()) : 0;
  return {v.color.r * 255, v.color.g * 255, v.color.b * 255,
          v.color.a * 255, v.uv.x * w,      v.uv.y * h};
}

// 16.16 fixed point.
int Fixed(float v) {
  float t = v * 65536 + 0.5f;
  int i = static_cast<int>(t);
  return i - (t < static_cast<float>(i));
}

#if defined(__SSE2__)
// Fixed on four values at once.
__m128i Fixed4(__m128 v) {
  __m128 t = _mm_add_ps(_mm_mul_ps(v, _mm_set1_ps(65536)), _mm_set1_ps(0.5f));
  __m128i i = _mm_cvttps_epi32(t);
  return _mm_add_epi32(i, _mm_castps_si128(_mm_cmplt_ps(t, _mm_cvtepi32_ps(i))));
}
#endif

std::uint32_t Channel(int v) {
  return static_cast<std::uint32_t>(std::clamp(v >> 16, 0, 255));
}

// The edge from `lo` to `hi` (lo above), crossing rows; worked out the same way by both
// triangles sharing the edge, so their spans meet without gap or overlap.
struct Edge {
  Vec2 lo;
  float slope;
  Edge(Vec2 from, Vec2 to)
      : lo(from), slope(to.y > from.y ? (to.x - from.x) / (to.y - from.y) : 0) {}
  float CrossAt(float y) const { return lo.x + (y - lo.y) * slope; }
};

// The values a triangle reads, [from, to): colours when its corners differ in colour, texel
// positions when it is textured.
struct Used {
  std::size_t from;
  std::size_t to;
};

bool Above(const Vertex* a, const Vertex* b) {
  return a->position.y < b->position.y ||
         (a->position.y == b->position.y && a->position.x < b->position.x);
}

// Corners top to bottom, corners at the same place keeping their order, by the very steps of an
// insertion sort (std::sort's for so few), so that even corners that are not numbers come out
// as they always have.
void SortThree(std::array<const Vertex*, 3>& v) {
  if (Above(v[1], v[0])) std::swap(v[0], v[1]);
  const Vertex* last = v[2];
  if (Above(last, v[0])) {
    v[2] = v[1];
    v[1] = v[0];
    v[0] = last;
  } else if (Above(last, v[1])) {
    v[2] = v[1];
    v[1] = last;
  }
}

// The triangle made ready for its rows: corners top to bottom and its values' gradients.
struct Setup {
  Vec2 p0, p1, p2;
  Values base{};
  Values dx{};
  Values dy{};

  bool Make(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture) {
    std::array<const Vertex*, 3> v{&a, &b, &c};
    SortThree(v);
    p0 = v[0]->position;
    p1 = v[1]->position;
    p2 = v[2]->position;
    Vec2 d1 = p1 - p0;
    Vec2 d2 = p2 - p0;
    float area = d1.x * d2.y - d2.x * d1.y;
    if (std::abs(area) < 1e-6f) return false;
    base = ValuesOf(*v[0], texture);
    Values at1 = ValuesOf(*v[1], texture);
    Values at2 = ValuesOf(*v[2], texture);
    std::size_t i = 0;
#if defined(__SSE2__)
    // The four colour channels side by side, by the same sums.
    __m128 b0 = _mm_loadu_ps(&base[0]);
    __m128 f1 = _mm_sub_ps(_mm_loadu_ps(&at1[0]), b0);
    __m128 f2 = _mm_sub_ps(_mm_loadu_ps(&at2[0]), b0);
    __m128 by = _mm_set1_ps(area);
    _mm_storeu_ps(&dx[0], _mm_div_ps(_mm_sub_ps(_mm_mul_ps(f1, _mm_set1_ps(d2.y)),
                                                _mm_mul_ps(f2, _mm_set1_ps(d1.y))),
                                     by));
    _mm_storeu_ps(&dy[0], _mm_div_ps(_mm_sub_ps(_mm_mul_ps(f2, _mm_set1_ps(d1.x)),
                                                _mm_mul_ps(f1, _mm_set1_ps(d2.x))),
                                     by));
    i = 4;
#endif
    // Untextured triangles never read their texel positions.
    for (std::size_t end = texture ? base.size() : 4; i < end; ++i) {
      float f1 = at1[i] - base[i];
      float f2 = at2[i] - base[i];
      dx[i] = (f1 * d2.y - f2 * d1.y) / area;
      dy[i] = (f2 * d1.x - f1 * d2.x) / area;
    }
    return true;
  }
  FixedValues At(float x, float y, Used used) const {
    FixedValues out{};
    std::size_t i = used.from;
#if defined(__SSE2__)
    // The four colour channels side by side, by the same sums.
    if (i == 0) {
      __m128 v = _mm_add_ps(_mm_add_ps(_mm_loadu_ps(&base[0]),
                                       _mm_mul_ps(_mm_loadu_ps(&dx[0]), _mm_set1_ps(x - p0.x))),
                            _mm_mul_ps(_mm_loadu_ps(&dy[0]), _mm_set1_ps(y - p0.y)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(&out[0]), Fixed4(v));
      i = 4;
    }
#endif
    for (; i < used.to; ++i) out[i] = Fixed(base[i] + dx[i] * (x - p0.x) + dy[i] * (y - p0.y));
    return out;
  }
};

// Nearest texels of a texture, clamped to its edges.
struct Texels {
  const std::uint32_t* data = nullptr;
  int width = 0;
  int maxU = 0;
  int maxV = 0;

  explicit Texels(const Texture* texture) {
    if (!texture) return;
    data = texture->premultiplied();
    width = texture->width();
    maxU = width - 1;
    maxV = texture->height() - 1;
  }
  std::uint32_t operator()(int u, int v) const {
    if (!data) return 0xFFFFFFFFu;
    return data[std::clamp(v >> 16, 0, maxV) * width + std::clamp(u >> 16, 0, maxU)];
  }
};

// One row's span of a textured triangle from `x` on, `n` pixels at most one chunk long, into
// `out`.
void SampleSpan(const Texels& texels, bool oneColour, FixedValues& at, const FixedValues& step,
                int n, std::uint32_t* out) {
  if (oneColour) {
    for (int i = 0; i < n; ++i, at[4] += step[4], at[5] += step[5]) out[i] = texels(at[4], at[5]);
    return;
  }
  for (int i = 0; i < n; ++i) {
    argb::Tint tint{Channel(at[0]), Channel(at[1]), Channel(at[2]), Channel(at[3])};
    out[i] = tint.Apply(texels(at[4], at[5]));
    for (std::size_t k = 0; k < at.size(); ++k) at[k] += step[k];
  }
}
// Draws a triangle's spans row by row, with the values of its plane.
struct Spans {
  const RasterTarget& target;
  const Texture* texture;
  const Setup& t;
  bool oneColour;
  Used used;
  // A one-coloured triangle takes its tint in the blend; otherwise each texel carries its own.
  argb::Tint tint;
  std::uint32_t flat;
  Texels texels;
  FixedValues step;

  Spans(const RasterTarget& target, const Texture* texture, const Setup& t, bool oneColour,
        Color colour)
      : target(target),
        texture(texture),
        t(t),
        oneColour(oneColour),
        used{oneColour ? 4u : 0u, texture ? 6u : 4u},
        tint(oneColour ? argb::Tint::Of(colour) : argb::Tint{}),
        flat(argb::Premultiply(colour)),
        texels(texture) {
    for (std::size_t i = 0; i < step.size(); ++i) step[i] = Fixed(t.dx[i]);
  }

  // The pixels of row y whose centres lie between the crossings `from` and `to`.
  void Row(int y, float from, float to) const {
    int x0 = std::max(FirstCentre(std::min(from, to)), target.clipX0);
    int x1 = std::min(FirstCentre(std::max(from, to)), target.clipX1);
    if (x0 >= x1) return;
    std::uint32_t* row = target.Row(y);
    if (oneColour && !texture) {
      SpanBlender::Fill(flat, row + x0, x1 - x0);
      return;
    }
    FixedValues at = t.At(x0 + 0.5f, y + 0.5f, used);
    std::uint32_t sampled[SpanBlender::kChunk];
    for (int x = x0; x < x1; x += SpanBlender::kChunk) {
      int n = std::min(SpanBlender::kChunk, x1 - x);
      // Alpha is linear along the span: below one at both ends, nothing of it shows.
      bool clear = !oneColour && at[3] < 65536 && at[3] + (n - 1) * step[3] < 65536;
      if (clear) {
        for (std::size_t k = 0; k < used.to; ++k) at[k] += n * step[k];
        continue;
      }
      if (!texture) {
        SpanBlender::ShadeOver(at.data(), step.data(), row + x, n, target.width - x);
        for (std::size_t k = 0; k < 4; ++k) at[k] += n * step[k];
        continue;
      }
      SampleSpan(texels, oneColour, at, step, n, sampled);
      SpanBlender::Blend(sampled, row + x, n, tint);
    }
  }
};

// Whether the rows [top, bottom) miss the clip's rows (another band's).
bool OutsideRows(const RasterTarget& target, float top, float bottom) {
  return FirstCentre(bottom) <= target.clipY0 || FirstCentre(top) >= target.clipY1;
}
}  // namespace

void TriangleFiller::Fill(const RasterTarget& target, const Texture* texture, const Vertex& a,
                          const Vertex& b, const Vertex& c) {
  if (a.color.a <= 0 && b.color.a <= 0 && c.color.a <= 0) return;
  float top = std::min({a.position.y, b.position.y, c.position.y});
  float bottom = std::max({a.position.y, b.position.y, c.position.y});
  if (OutsideRows(target, top, bottom)) return;
  Setup t;
  if (!t.Make(a, b, c, texture)) return;
  Spans spans(target, texture, t, a.color == b.color && a.color == c.color, a.color);
  Edge across(t.p0, t.p2), upper(t.p0, t.p1), lower(t.p1, t.p2);
  int y0 = std::max(FirstCentre(t.p0.y), target.clipY0);
  int y1 = std::min(FirstCentre(t.p2.y), target.clipY1);
  for (int y = y0; y < y1; ++y) {
    float yc = y + 0.5f;
    spans.Row(y, across.CrossAt(yc), (yc < t.p1.y ? upper : lower).CrossAt(yc));
  }
}

void TriangleFiller::FillPiece(const RasterTarget& target, const Quad& corners, Color near,
                               Color far) {
  if (near.a <= 0 && far.a <= 0) return;
  auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  if (OutsideRows(target, top, bottom)) return;
  Vertex a{corners[0], near, {}}, b{corners[1], far, {}}, c{corners[2], far, {}};
  Vertex d{corners[3], near, {}};
  Setup t;
  if (!t.Make(a, b, c, nullptr)) {
    Fill(target, nullptr, a, c, d);
    return;
  }
  Spans spans(target, nullptr, t, near == far, near);
  // Each side from its upper end, as the triangles sharing it would work it out.
  struct Side {
    Edge edge;
    float end;
  };
  auto sideOf = [&](std::size_t k) {
    Vertex from{corners[k], {}, {}}, to{corners[(k + 1) % 4], {}, {}};
    if (Above(&to, &from)) std::swap(from, to);
    return Side{Edge(from.position, to.position), to.position.y};
  };
  const Side sides[4] = {sideOf(0), sideOf(1), sideOf(2), sideOf(3)};
  int y0 = std::max(FirstCentre(top), target.clipY0);
  int y1 = std::min(FirstCentre(bottom), target.clipY1);
  for (int y = y0; y < y1; ++y) {
    float yc = y + 0.5f;
    float from = std::numeric_limits<float>::max();
    float to = std::numeric_limits<float>::lowest();
    for (const Side& side : sides) {
      if (yc < side.edge.lo.y || yc >= side.end) continue;
      float x = side.edge.CrossAt(yc);
      from = std::min(from, x);
      to = std::max(to, x);
    }
    if (from < to) spans.Row(y, from, to);
  }
}

}  // namespace engine
