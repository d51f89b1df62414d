#include "engine/render/rect_blitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/span_blender.h"

namespace engine {

namespace {
bool Whole(float v) {
  return std::abs(v - std::round(v)) < 1e-3f;
}

// Texel indices a stretched copy may read: those under the region, inside the texture.
struct TexelRange {
  int lo;
  int hi;
  TexelRange(float from, float size, int limit)
      : lo(std::clamp(static_cast<int>(std::floor(from + 1e-3f)), 0, limit - 1)),
        hi(std::clamp(static_cast<int>(std::ceil(from + size - 1e-3f)) - 1, lo, limit - 1)) {}
  int operator()(int i) const { return std::clamp(i, lo, hi); }
};
}  // namespace

void RectBlitter::Fill(const RasterTarget& target, float x, float y, float w, float h,
                       std::uint32_t color) {
  if ((color >> 24) == 0) return;
  int x0 = std::max(FirstCentre(x), target.clipX0);
  int x1 = std::min(FirstCentre(x + w), target.clipX1);
  int y0 = std::max(FirstCentre(y), target.clipY0);
  int y1 = std::min(FirstCentre(y + h), target.clipY1);
  if (x0 >= x1) return;
  for (int row = y0; row < y1; ++row) SpanBlender::Fill(color, target.Row(row) + x0, x1 - x0);
}

void RectBlitter::Copy(const RasterTarget& target, const UprightRect& dst, const Texture& texture,
                       const ScreenRect& texels, argb::Tint tint) {
  if (tint.a == 0) return;
  bool oneToOne = std::abs(dst.w - texels.w) < 1e-2f && std::abs(dst.h - texels.h) < 1e-2f &&
                  Whole(texels.x) && Whole(texels.y) && Whole(texels.w) && Whole(texels.h) &&
                  texels.x > -0.5f && texels.y > -0.5f &&
                  texels.x + texels.w < texture.width() + 0.5f &&
                  texels.y + texels.h < texture.height() + 0.5f;
  if (oneToOne) {
    CopyOneToOne(target, dst, texture, static_cast<int>(std::lround(texels.x)),
                 static_cast<int>(std::lround(texels.y)), tint);
  } else {
    Stretch(target, dst, texture, texels, tint);
  }
}

void RectBlitter::CopyOneToOne(const RasterTarget& target, const UprightRect& dst,
                               const Texture& texture, int texelX, int texelY, argb::Tint tint) {
  int w = static_cast<int>(std::lround(dst.w));
  int h = static_cast<int>(std::lround(dst.h));
  int left = FirstCentre(dst.x);
  int top = FirstCentre(dst.y);
  int x0 = std::max(left, target.clipX0);
  int x1 = std::min(left + w, target.clipX1);
  int y0 = std::max(top, target.clipY0);
  int y1 = std::min(top + h, target.clipY1);
  if (x0 >= x1) return;
  const std::uint32_t* texels = texture.premultiplied();
  std::uint32_t mirrored[SpanBlender::kChunk];
  for (int y = y0; y < y1; ++y) {
    int ty = texelY + (dst.flipY ? h - 1 - (y - top) : y - top);
    const std::uint32_t* src = texels + static_cast<long>(ty) * texture.width() + texelX;
    std::uint32_t* p = target.Row(y);
    if (!dst.flipX) {
      SpanBlender::Blend(src + (x0 - left), p + x0, x1 - x0, tint);
      continue;
    }
    for (int x = x0; x < x1; x += SpanBlender::kChunk) {
      int n = std::min(SpanBlender::kChunk, x1 - x);
      for (int i = 0; i < n; ++i) mirrored[i] = src[w - 1 - (x + i - left)];
      SpanBlender::Blend(mirrored, p + x, n, tint);
    }
  }
}

// Samples at pixel centres mapped back into the region, between the four nearest texels.
void RectBlitter::Stretch(const RasterTarget& target, const UprightRect& dst,
                          const Texture& texture, const ScreenRect& texels, argb::Tint tint) {
  int x0 = std::max(FirstCentre(dst.x), target.clipX0);
  int x1 = std::min(FirstCentre(dst.x + dst.w), target.clipX1);
  int y0 = std::max(FirstCentre(dst.y), target.clipY0);
  int y1 = std::min(FirstCentre(dst.y + dst.h), target.clipY1);
  if (x0 >= x1 || y0 >= y1) return;
  float du = texels.w / dst.w * (dst.flipX ? -1 : 1);
  float dv = texels.h / dst.h * (dst.flipY ? -1 : 1);
  float u0 = (dst.flipX ? texels.x + texels.w : texels.x) + (x0 + 0.5f - dst.x) * du - 0.5f;
  float v0 = (dst.flipY ? texels.y + texels.h : texels.y) + (y0 + 0.5f - dst.y) * dv - 0.5f;
  TexelRange cols(texels.x, texels.w, texture.width());
  TexelRange rows(texels.y, texels.h, texture.height());
  const std::uint32_t* base = texture.premultiplied();
  int tw = texture.width();
  // 16.16 fixed point; the weights keep the top 8 bits of the fraction.
  auto fixed = [](float v) { return static_cast<int>(std::floor(v * 65536)); };
  int stepU = fixed(du);
  std::uint32_t sampled[SpanBlender::kChunk];
  for (int y = y0; y < y1; ++y) {
    int v = fixed(v0 + (y - y0) * dv);
    const std::uint32_t* upper = base + static_cast<long>(rows(v >> 16)) * tw;
    const std::uint32_t* lower = base + static_cast<long>(rows((v >> 16) + 1)) * tw;
    std::uint32_t fy = static_cast<std::uint32_t>((v >> 8) & 255);
    std::uint32_t* p = target.Row(y);
    int u = fixed(u0);
    for (int x = x0; x < x1; x += SpanBlender::kChunk) {
      int n = std::min(SpanBlender::kChunk, x1 - x);
      for (int i = 0; i < n; ++i, u += stepU) {
        int a = cols(u >> 16);
        int b = cols((u >> 16) + 1);
        std::uint32_t fx = static_cast<std::uint32_t>((u >> 8) & 255);
        sampled[i] =
            argb::Lerp(argb::Lerp(upper[a], upper[b], fx), argb::Lerp(lower[a], lower[b], fx), fy);
      }
      SpanBlender::Blend(sampled, p + x, n, tint);
    }
  }
}

}  // namespace engine
