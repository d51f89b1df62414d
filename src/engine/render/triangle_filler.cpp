#include "engine/render/triangle_filler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/argb.h"
#include "engine/render/span_blender.h"

namespace engine {

namespace {
// Colour (0 to 255) and texel position, the values interpolated across a triangle.
using Values = std::array<float, 6>;

Values ValuesOf(const Vertex& v, float tw, float th) {
  return {v.color.r * 255, v.color.g * 255, v.color.b * 255,
          v.color.a * 255, v.uv.x * tw,     v.uv.y * th};
}

// Where the edge from `lo` to `hi` (lo above) crosses the row at `y`; computed the same way by
// both triangles sharing the edge, so their spans meet without gap or overlap.
float CrossAt(Vec2 lo, Vec2 hi, float y) {
  return lo.x + (y - lo.y) * (hi.x - lo.x) / (hi.y - lo.y);
}

bool Above(const Vertex* a, const Vertex* b) {
  return a->position.y < b->position.y ||
         (a->position.y == b->position.y && a->position.x < b->position.x);
}

// 16.16 fixed point.
int Fixed(float v) {
  return static_cast<int>(std::floor(v * 65536 + 0.5f));
}

std::uint32_t Channel(int v) {
  return static_cast<std::uint32_t>(std::clamp(v >> 16, 0, 255));
}

std::uint32_t Texel(const Texture& texture, int u, int v) {
  int x = std::clamp(u >> 16, 0, texture.width() - 1);
  int y = std::clamp(v >> 16, 0, texture.height() - 1);
  return texture.premultiplied()[static_cast<long>(y) * texture.width() + x];
}

struct Gradient {
  Values dx{};
  Values dy{};
};

Gradient GradientOf(const Vertex& a, const Vertex& b, const Vertex& c, const Values& va,
                    const Values& vb, const Values& vc, float area) {
  Vec2 d1 = b.position - a.position;
  Vec2 d2 = c.position - a.position;
  Gradient g;
  for (std::size_t i = 0; i < va.size(); ++i) {
    float f1 = vb[i] - va[i];
    float f2 = vc[i] - va[i];
    g.dx[i] = (f1 * d2.y - f2 * d1.y) / area;
    g.dy[i] = (f2 * d1.x - f1 * d2.x) / area;
  }
  return g;
}
}  // namespace

void TriangleFiller::Fill(const RasterTarget& target, const Texture* texture, const Vertex& a,
                          const Vertex& b, const Vertex& c) {
  std::array<const Vertex*, 3> v{&a, &b, &c};
  std::sort(v.begin(), v.end(), Above);
  Vec2 p0 = v[0]->position;
  Vec2 p1 = v[1]->position;
  Vec2 p2 = v[2]->position;
  float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
  if (std::abs(area) < 1e-6f) return;
  float tw = texture ? static_cast<float>(texture->width()) : 0;
  float th = texture ? static_cast<float>(texture->height()) : 0;
  Values base = ValuesOf(*v[0], tw, th);
  Gradient g =
      GradientOf(*v[0], *v[1], *v[2], base, ValuesOf(*v[1], tw, th), ValuesOf(*v[2], tw, th), area);
  bool oneColour = a.color == b.color && a.color == c.color;
  argb::Tint tint = argb::Tint::Of(a.color);
  std::array<int, 6> step;
  for (std::size_t i = 0; i < step.size(); ++i) step[i] = Fixed(g.dx[i]);
  int y0 = std::max(FirstCentre(p0.y), target.clipY0);
  int y1 = std::min(FirstCentre(p2.y), target.clipY1);
  std::uint32_t sampled[SpanBlender::kChunk];
  for (int y = y0; y < y1; ++y) {
    float yc = y + 0.5f;
    float across = CrossAt(p0, p2, yc);
    float side = yc < p1.y ? CrossAt(p0, p1, yc) : CrossAt(p1, p2, yc);
    int x0 = std::max(FirstCentre(std::min(across, side)), target.clipX0);
    int x1 = std::min(FirstCentre(std::max(across, side)), target.clipX1);
    if (x0 >= x1) continue;
    std::array<int, 6> at;
    for (std::size_t i = 0; i < at.size(); ++i) {
      at[i] = Fixed(base[i] + g.dx[i] * (x0 + 0.5f - p0.x) + g.dy[i] * (yc - p0.y));
    }
    std::uint32_t* p = target.Row(y);
    if (oneColour && !texture) {
      SpanBlender::Fill(argb::Premultiply(a.color), p + x0, x1 - x0);
      continue;
    }
    for (int x = x0; x < x1; x += SpanBlender::kChunk) {
      int n = std::min(SpanBlender::kChunk, x1 - x);
      for (int i = 0; i < n; ++i) {
        std::uint32_t texel = texture ? Texel(*texture, at[4], at[5]) : 0xFFFFFFFFu;
        if (!oneColour) {
          argb::Tint here{Channel(at[0]), Channel(at[1]), Channel(at[2]), Channel(at[3])};
          texel = here.Apply(texel);
        }
        sampled[i] = texel;
        for (std::size_t k = 0; k < at.size(); ++k) at[k] += step[k];
      }
      SpanBlender::Blend(sampled, p + x, n, oneColour ? tint : argb::Tint{});
    }
  }
}

}  // namespace engine
