/*
 * Texture copies go in two steps: Prepare picks a mip level and one of three paths, and Draw
 * follows that plan, so both need a rectangle of the same size and mirroring. Matching sizes are
 * copied texel for texel, large stretches may come from a kept bitmap, and the rest are resampled
 * on the spot. Kept bitmaps are made by the same Stretch that draws directly, with bands of rows
 * shared among the workers. All paths clip to the target's box before touching pixels.
 */
#include "engine/render/rect_blitter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/span_blender.h"

namespace engine {

namespace {
// Stretches smaller than this are cheaper to redo than to keep; bigger ones would keep too much.
constexpr long kFewestKeptPixels = 256 * 256;
// About 4.2 million pixels, or 16 MiB at four bytes each, for a single copy.
constexpr long kMostKeptPixels = 1L << 22;
// More bands than threads lets a thread that finishes early take another; three helpers and the
// caller share 16.
constexpr int kKeptBandsPerThread = 4;

bool Whole(float v) {
  return std::abs(v - std::round(v)) < 1e-3f;
}

// Texel indices a stretched copy may read: those under the region, inside the texture.
struct TexelRange {
  int lo;
  int hi;
  // Both ends are inclusive, and hi is never below lo, so a region thinner than a texel still
  // reads one. From 8 with size 8 in a texture 16 wide gives 8 to 15.
  TexelRange(float from, float size, int limit)
      : lo(std::clamp(static_cast<int>(std::floor(from + 1e-3f)), 0, limit - 1)),
        hi(std::clamp(static_cast<int>(std::ceil(from + size - 1e-3f)) - 1, lo, limit - 1)) {}
  // Bilinear reads reach one texel past the region; clamping repeats the edge texel there instead
  // of letting its neighbour bleed in.
  int operator()(int i) const { return std::clamp(i, lo, hi); }
};

// The deepest level whose texels are still no smaller than the pixels they land on.
int LevelFor(const UprightRect& dst, const ScreenRect& texels) {
  // The axis that shrinks less decides, so neither loses detail: 256 × 64 texels on 64 × 32 pixels
  // shrink by 4 and 2, which gives level 1. Both sizes of `dst` must be above zero, as Prepare
  // checks beforehand.
  float shrink = std::min(texels.w / dst.w, texels.h / dst.h);
  int level = 0;
  while (level < 16 && shrink >= 2 * (1 - 1e-3f)) {
    shrink /= 2;
    ++level;
  }
  return level;
}

// Blends `count` texels over `dst`, copying them outright where nothing shows through.
void Put(const std::uint32_t* src, std::uint32_t* dst, int count, argb::Tint tint, bool opaque) {
  if (opaque && tint.white()) {
    std::copy(src, src + count, dst);
  } else {
    SpanBlender::Blend(src, dst, count, tint);
  }
}
}  // namespace

void RectBlitter::Fill(const RasterTarget& target, float x, float y, float w, float h,
                       std::uint32_t color) {
  if ((color >> 24) == 0) return;
  int x0 = std::max(FirstCentre(x), target.clipX0);
  int x1 = std::min(FirstCentre(x + w), target.clipX1);
  int y0 = std::max(FirstCentre(y), target.clipY0);
  int y1 = std::min(FirstCentre(y + h), target.clipY1);
  // Rows need no such test, since their loop simply does not run, but an empty column range would
  // pass a count of zero or less to the span fill.
  if (x0 >= x1) return;
  for (int row = y0; row < y1; ++row) SpanBlender::Fill(color, target.Row(row) + x0, x1 - x0);
}

RectBlitter::Plan RectBlitter::Prepare(const UprightRect& dst, const Texture& texture,
                                       const ScreenRect& texels, argb::Tint tint,
                                       RasterWorkers& workers) {
  Plan plan;
  // The plan stays at kNothing, which Draw skips and Covers answers with false.
  if (tint.a == 0 || dst.w <= 0 || dst.h <= 0) return plan;
  plan.tint = tint;
  plan.level = texture.MipLevel(LevelFor(dst, texels));
  const Texture::Level& level = plan.level;
  // Taken from the level returned, not the one asked for, so region and texels agree. At index 2 a
  // region at 64, 128 wide, becomes one at 16, 32 wide.
  float s = 1.0f / static_cast<float>(1 << level.index);
  ScreenRect scaled{texels.x * s, texels.y * s, texels.w * s, texels.h * s};
  plan.texels = scaled;
  // CopyOneToOne does not clamp its reads, so the region must lie on whole texels and inside the
  // level as well as match in size.
  bool oneToOne = std::abs(dst.w - scaled.w) < 1e-2f && std::abs(dst.h - scaled.h) < 1e-2f &&
                  Whole(scaled.x) && Whole(scaled.y) && Whole(scaled.w) && Whole(scaled.h) &&
                  scaled.x > -0.5f && scaled.y > -0.5f &&
                  scaled.x + scaled.w < level.width + 0.5f &&
                  scaled.y + scaled.h < level.height + 0.5f;
  if (oneToOne) {
    plan.path = Plan::Path::kOneToOne;
  } else if (std::shared_ptr<ScaledCopy> kept = Kept(dst, texture, level, scaled, workers)) {
    plan.path = Plan::Path::kKept;
    plan.look = kept->LookFor(tint, workers);
    plan.kept = std::move(kept);
  } else {
    plan.path = Plan::Path::kStretch;
  }
  return plan;
}

void RectBlitter::Draw(const RasterTarget& target, const UprightRect& dst, const Plan& plan) {
  switch (plan.path) {
    case Plan::Path::kNothing:
      return;
    case Plan::Path::kOneToOne:
      // Rounded, since Whole lets through a position such as 7.9996, which a plain cast would turn
      // into 7.
      CopyOneToOne(target, dst, plan.level, static_cast<int>(std::lround(plan.texels.x)),
                   static_cast<int>(std::lround(plan.texels.y)), plan.tint);
      return;
    case Plan::Path::kKept:
      // Only the position is taken from `dst`; size and mirroring are already in the kept pixels,
      // and the tint is in the look.
      plan.kept->Draw(target, FirstCentre(dst.x), FirstCentre(dst.y), plan.look);
      return;
    case Plan::Path::kStretch:
      Stretch(target, dst, plan.level, plan.texels, plan.tint);
      return;
  }
}

bool RectBlitter::Covers(const RasterTarget& target, const UprightRect& dst, const Plan& plan) {
  // A plain stretch is never reported as covering, even when its texels are opaque.
  bool opaque = plan.path == Plan::Path::kKept
                    ? plan.look.copiesOpaque && plan.kept->opaque()
                    : plan.path == Plan::Path::kOneToOne && plan.level.opaque && plan.tint.white();
  if (!opaque) return false;
  int left = FirstCentre(dst.x);
  int top = FirstCentre(dst.y);
  return left <= target.clipX0 && top <= target.clipY0 &&
         left + static_cast<int>(std::lround(dst.w)) >= target.clipX1 &&
         top + static_cast<int>(std::lround(dst.h)) >= target.clipY1;
}

void RectBlitter::CopyOneToOne(const RasterTarget& target, const UprightRect& dst,
                               const Texture::Level& texture, int texelX, int texelY,
                               argb::Tint tint) {
  // The size is rounded by itself, not taken from two edges, so columns and texels match in
  // number. At x 0.499 with width 10.004 the edges would give 11 columns, one more than the 10
  // texels.
  int w = static_cast<int>(std::lround(dst.w));
  int h = static_cast<int>(std::lround(dst.h));
  int left = FirstCentre(dst.x);
  int top = FirstCentre(dst.y);
  int x0 = std::max(left, target.clipX0);
  int x1 = std::min(left + w, target.clipX1);
  int y0 = std::max(top, target.clipY0);
  int y1 = std::min(top + h, target.clipY1);
  if (x0 >= x1) return;
  const std::uint32_t* texels = texture.texels;
  std::uint32_t mirrored[SpanBlender::kChunk];
  for (int y = y0; y < y1; ++y) {
    // Counted from the unclipped top, so clipping does not shift the image. With h 4 and flipY,
    // the first row reads texel row 3.
    int ty = texelY + (dst.flipY ? h - 1 - (y - top) : y - top);
    const std::uint32_t* src = texels + static_cast<long>(ty) * texture.width + texelX;
    std::uint32_t* p = target.Row(y);
    if (!dst.flipX) {
      Put(src + (x0 - left), p + x0, x1 - x0, tint, texture.opaque);
      continue;
    }
    for (int x = x0; x < x1; x += SpanBlender::kChunk) {
      int n = std::min(SpanBlender::kChunk, x1 - x);
      // Put reads its source forwards, so mirrored texels are first laid out in order; with w 8
      // the leftmost pixel takes src[7].
      for (int i = 0; i < n; ++i) mirrored[i] = src[w - 1 - (x + i - left)];
      Put(mirrored, p + x, n, tint, texture.opaque);
    }
  }
}

std::shared_ptr<ScaledCopy> RectBlitter::Kept(const UprightRect& dst, const Texture& texture,
                                              const Texture::Level& level, const ScreenRect& texels,
                                              RasterWorkers& workers) {
  int w = static_cast<int>(std::lround(dst.w));
  int h = static_cast<int>(std::lround(dst.h));
  long area = static_cast<long>(w) * h;
  if (area < kFewestKeptPixels || area > kMostKeptPixels) return nullptr;
  // Position and tint are left out of the key, so one copy serves a rectangle that moves or
  // changes colour. The fraction of its position is lost, as the copy is stretched at the origin.
  ScaledCopy::Key key{level.index, texels, w, h, dst.flipX, dst.flipY};
  ScaledCopies& copies = texture.scaledCopies();
  if (std::shared_ptr<ScaledCopy> found = copies.Find(key)) return found;
  // A null result sends Prepare to the plain stretch, before any bitmap is allocated.
  if (!copies.MissedAgain(key)) return nullptr;
  // Stretched over clear pixels, each keeps exactly the texel the stretch blends.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area));
  UprightRect whole{0, 0, static_cast<float>(w), static_cast<float>(h), dst.flipX, dst.flipY};
  // A stretch comes out the same under any clip, so the copy is made in bands of rows.
  int bands = std::min(h, kKeptBandsPerThread * (workers.threads() + 1));
  // Run returns only when every band is done, so the captured locals outlive the jobs and the
  // pixels are complete when moved out below.
  workers.Run(bands, [&](int band) {
    // Neighbouring bands share a bound, so no row is missed or written by two threads: 10 rows in
    // 4 bands split at 0, 2, 5, 7 and 10.
    RasterTarget into{pixels.data(), w, h, 0, h * band / bands, w, h * (band + 1) / bands};
    Stretch(into, whole, level, texels, argb::Tint{});
  });
  return copies.Keep(ScaledCopy(key, std::move(pixels)));
}

// Samples at pixel centres mapped back into the region, between the four nearest texels: each
// band of columns looks up its texel pairs once, and each row mixes its two texel rows once
// over the texels the band reads.
void RectBlitter::Stretch(const RasterTarget& target, const UprightRect& dst,
                          const Texture::Level& texture, const ScreenRect& texels,
                          argb::Tint tint) {
  int first = FirstCentre(dst.x);
  int x0 = std::max(first, target.clipX0);
  int x1 = std::min(FirstCentre(dst.x + dst.w), target.clipX1);
  int y0 = std::max(FirstCentre(dst.y), target.clipY0);
  int y1 = std::min(FirstCentre(dst.y + dst.h), target.clipY1);
  if (x0 >= x1 || y0 >= y1) return;
  // Mirroring starts from the region's far edge and steps backwards.
  float du = texels.w / dst.w * (dst.flipX ? -1 : 1);
  float dv = texels.h / dst.h * (dst.flipY ? -1 : 1);
  // The final half moves from texel edges to texel centres. Four texels over eight pixels from 0
  // start at 0.25 - 0.5 = -0.25: texels -1 and 0, both clamped to 0, with weight 192 of 256.
  float uLeft = (dst.flipX ? texels.x + texels.w : texels.x) + (first + 0.5f - dst.x) * du - 0.5f;
  // From the pixel's own row and column, so it comes out the same whichever clip it is under.
  float vTop = (dst.flipY ? texels.y + texels.h : texels.y) - 0.5f;
  TexelRange cols(texels.x, texels.w, texture.width);
  TexelRange rows(texels.y, texels.h, texture.height);
  // 16.16 fixed point; the weights keep the top 8 bits of the fraction.
  auto fixed = [](float v) { return static_cast<int>(std::floor(v * 65536)); };
  int stepU = fixed(du);
  constexpr int kMixed = 4 * SpanBlender::kChunk;
  // Keeps the texels a band reads within `mixed`, with four to spare for the right-hand neighbour
  // and rounding. Steps above about 4 texels per pixel make bands narrower than kChunk.
  int band = std::clamp(static_cast<int>((kMixed - 4) / std::max(std::abs(du), 1e-3f)), 1,
                        SpanBlender::kChunk);
  int left[SpanBlender::kChunk], right[SpanBlender::kChunk];
  std::uint32_t weight[SpanBlender::kChunk], mixed[kMixed], sampled[SpanBlender::kChunk];
  for (int x = x0; x < x1; x += band) {
    int n = std::min(band, x1 - x);
    int u = fixed(uLeft) + (x - first) * stepU;
    // A mirrored band runs downwards, so its lowest texel may belong to its last pixel; min and
    // max cover both directions.
    int lo = cols(std::min(u, u + (n - 1) * stepU) >> 16);
    int hi = cols((std::max(u, u + (n - 1) * stepU) >> 16) + 1);
    for (int i = 0; i < n; ++i, u += stepU) {
      // Relative to lo, because mixed[0] holds texel lo.
      left[i] = cols(u >> 16) - lo;
      right[i] = cols((u >> 16) + 1) - lo;
      weight[i] = static_cast<std::uint32_t>((u >> 8) & 255);
    }
    int mixedRow = -1;
    std::uint32_t mixedWeight = 0;
    for (int y = y0; y < y1; ++y) {
      int v = fixed(vTop + (y + 0.5f - dst.y) * dv);
      std::uint32_t fy = static_cast<std::uint32_t>((v >> 8) & 255);
      // The mixed row is reused while texel row and weight stay the same, as in strong
      // enlargements: a dv of 1/512 changes the weight only about every second row.
      if (v >> 16 != mixedRow || fy != mixedWeight) {
        const std::uint32_t* upper =
            texture.texels + static_cast<long>(rows(v >> 16)) * texture.width;
        const std::uint32_t* lower =
            texture.texels + static_cast<long>(rows((v >> 16) + 1)) * texture.width;
        SpanBlender::Mix(upper + lo, lower + lo, fy, mixed, hi - lo + 1);
        mixedRow = v >> 16;
        mixedWeight = fy;
      }
      // The vertical mix is already done, so this one pass across finishes the four-texel blend.
      SpanBlender::MixPairs(mixed, left, right, weight, sampled, n);
      Put(sampled, target.Row(y) + x, n, tint, texture.opaque);
    }
  }
}

}  // namespace engine
