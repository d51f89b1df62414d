/*
 * Paints the cave's scenery procedurally, from noise, polygons and glows with fixed seeds, so the
 * same size gives the same picture. The sprite methods go through ArtCache, which stores a sprite
 * whose texture still holds only a paint closure; the pixels are made when the texture is first
 * drawn. Those closures capture plain values, since they outlive the call that made them. Sizes
 * come in as world units and become pixels through Pixels, and the same scale must reach
 * CaveSprite so that the sprite keeps its world size. Rock and the far strip wrap their distances
 * and noise so that opposite edges meet.
 */
#include "game/assets/cave_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "game/assets/art_cache.h"
#include "game/assets/shape_painter.h"
#include "game/assets/tile_noise.h"
#include "game/assets/world_palette.h"

namespace game {

namespace {
using engine::Color;
using engine::PixelBuffer;
using engine::Vec2;
using P = WorldPalette;
using S = ShapePainter;
constexpr float kPpu = ArtCache::kPixelsPerUnit;

int Pixels(float units, float ppu = kPpu) {
  // Never below one pixel, so a tiny size still gives a valid buffer: 0.1 units at 2 pixels per
  // unit rounds to 0 and becomes 1.
  return std::max(1, static_cast<int>(std::lround(units * ppu)));
}

// Painted when first drawn: most of the cave is off the first screen.
engine::Sprite CaveSprite(int width, int height, engine::Texture::Paint paint, float ppu = kPpu) {
  return engine::Sprite(engine::Texture::Deferred(width, height, std::move(paint)), ppu);
}

Color Scale(Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

// Bumps light up where they face the top-left and darken where they turn away.
Color RockShade(float height, float crack, float slope) {
  // The height sets the base tone first: 0.45 gives 0.42 of the way from deep to plain rock, and
  // from about 0.81 up it is plain rock.
  Color base = Color::Lerp(P::kRockDeep, P::kRock, std::clamp(height * 1.6f - 0.3f, 0.0f, 1.0f));
  base = Color::Lerp(base, P::kRockLight, std::clamp((height - 0.55f) * 3, 0.0f, 0.6f));
  if (slope > 0) base = Color::Lerp(base, P::kRockRim, std::min(slope, 0.7f));
  // Darkening stops at 0.45 of the colour, so a steep slope never goes black: a slope of -0.3
  // keeps 0.7, and -0.8 keeps 0.45.
  if (slope < 0) base = Scale(base, std::max(0.45f, 1 + slope));
  // The crack is mixed in last so that no highlight survives inside it; at crack 1 the result is
  // kRockDeep alone.
  return Color::Lerp(base, P::kRockDeep, crack);
}

void DrawSpike(PixelBuffer& px, float cx, float half, float height, Color lit, Color shade) {
  float bottom = static_cast<float>(px.height());
  Vec2 tip{cx, bottom - height};
  // The outline goes down first, 2 pixels wider on each side and 3 taller, and the two halves then
  // cover all but its rim. The base sits on the buffer's bottom edge and gets no outline of its
  // own.
  S::Polygon(px, {{cx - half - 2, bottom}, {cx + half + 2, bottom}, {tip.x, tip.y - 3}},
             P::kOutline);
  S::Polygon(px, {{cx - half, bottom}, {cx, bottom}, tip}, lit);
  S::Polygon(px, {{cx, bottom}, {cx + half, bottom}, tip}, shade);
}

void DrawCrystal(PixelBuffer& px, float cx, float half, float height) {
  float bottom = static_cast<float>(px.height());
  // The sides stand upright for 70% of the height before they slope to the tip: in a 64-pixel
  // buffer a crystal 50 high has its shoulder at row 29.
  float shoulder = bottom - height * 0.7f;
  Vec2 tip{cx, bottom - height};
  S::Polygon(px,
             {{cx - half - 2, bottom},
              {cx + half + 2, bottom},
              {cx + half + 2, shoulder},
              {tip.x, tip.y - 3},
              {cx - half - 2, shoulder}},
             P::kOutline);
  S::Polygon(px, {{cx - half, bottom}, {cx, bottom}, {cx, tip.y}, {cx - half, shoulder}},
             P::kCrystal);
  S::Polygon(px, {{cx, bottom}, {cx + half, bottom}, {cx + half, shoulder}, tip},
             Scale(P::kCrystal, 0.6f));
  S::Segment(px, {cx - half * 0.45f, bottom - 4}, {cx - half * 0.45f, shoulder + 4}, 2,
             P::kCrystalLight.WithAlpha(0.8f));
}

// Depth of a hanging (or standing) silhouette below the strip's edge at column `x`: rolling
// noise plus pointed stalactites, periodic over the strip's width.
struct Profile {
  TileNoise noise;
  float base;
  float roll;
  std::vector<Vec2> spires;  // centre column and length
  float spireWidth;

  float Depth(float x, float width) const {
    // Six noise cells span the strip, matching the 6 given to TileNoise in MakeProfile; the two
    // must change together or the strip's ends would stop meeting.
    float d = base + roll * (noise.Fractal(x / width * 6, 0.5f, 4) - 0.5f);
    for (Vec2 s : spires) {
      float dx = std::abs(x - s.x);
      // Takes the shorter way round the strip, so a spire near one end also shows at the other.
      // With width 280 and a spire at 5, column 278 is 273 away directly but 7 around the seam.
      dx = std::min(dx, width - dx);
      float t = std::max(0.0f, 1 - dx / spireWidth);
      // Squaring t makes the flanks curve in to a point: with spireWidth 10, a column 7 away has t
      // = 0.3 and gets only 0.09 of the spire's length.
      d += s.y * t * t;
    }
    return d;
  }
};

Profile MakeProfile(std::uint32_t seed, float base, float roll, float height, int spires,
                    float width) {
  Profile p{TileNoise(6, seed), base, roll, {}, width / 28};
  // Spires take their places from a second noise with another seed, so they don't follow the
  // rolling edge.
  TileNoise place(64, seed + 7);
  for (int k = 0; k < spires; ++k) {
    // Each spire starts from its own slot of width / spires, which spreads them along the strip.
    // With width 280 and 7 spires, k = 2 and noise 0.5 put one at 2.5 * 40 = 100.
    float x = (static_cast<float>(k) + place.At(k + 0.5f, 1.5f)) * width / spires;
    p.spires.push_back({x, height * (0.3f + 0.7f * place.At(k + 0.5f, 3.5f))});
  }
  return p;
}

// Coverage from the distance to the edge across its slope, so steep flanks stay smooth.
void DrawSilhouette(PixelBuffer& px, const Profile& top, const Profile& bottom, Color color) {
  int w = px.width(), h = px.height();
  float fw = static_cast<float>(w);
  for (int x = 0; x < w; ++x) {
    float fx = static_cast<float>(x) + 0.5f;
    float down = top.Depth(fx, fw);
    float up = static_cast<float>(h) - bottom.Depth(fx, fw);
    float downSlope = (top.Depth(fx + 1, fw) - top.Depth(fx - 1, fw)) * 0.5f;
    float upSlope = (bottom.Depth(fx + 1, fw) - bottom.Depth(fx - 1, fw)) * 0.5f;
    // Turns a vertical distance into one measured across the edge: at slope 1 the factor is about
    // 0.71.
    float downScale = 1 / std::sqrt(1 + downSlope * downSlope);
    float upScale = 1 / std::sqrt(1 + upSlope * upSlope);
    auto paint = [&](int y) {
      float fy = static_cast<float>(y) + 0.5f;
      float inside = std::max((down - fy) * downScale, (fy - up) * upScale);
      // A pixel centre exactly on the edge gets half coverage, which then ramps to none or full
      // within half a pixel on either side.
      float c = std::clamp(inside + 0.5f, 0.0f, 1.0f);
      if (c > 0) S::Blend(px, x, y, color, c);
    };
    int topEnd = std::min(h, static_cast<int>(down) + 2);
    // The lower run starts no earlier than the upper one ends. Where the silhouettes meet, a pixel
    // blended twice would come out too opaque; paint already takes the larger of both coverages.
    int bottomStart = std::max(topEnd, static_cast<int>(up) - 1);
    for (int y = 0; y < topEnd; ++y) paint(y);
    for (int y = bottomStart; y < h; ++y) paint(y);
  }
}
}  // namespace

// Flat stones of a wrapped cellular pattern: the gap between the nearest two stone centres
// gives the cracks and a bevel whose slope catches the light from the top-left.
PixelBuffer CaveArt::RockPixels(int size) {
  constexpr int kStones = 7;
  float span = static_cast<float>(size);
  engine::Random random(11);  // its own generator: art never moves the game's draws
  std::vector<Vec2> centres;
  for (int n = 0; n < kStones; ++n)
    centres.push_back({random.Value() * span, random.Value() * span});
  TileNoise grain(4, 29);
  float bevel = span * 0.05f;
  std::vector<float> height(static_cast<std::size_t>(size * size));
  std::vector<int> owner(height.size());
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      float f1 = 1e9f, f2 = 1e9f;
      int nearest = 0;
      for (std::size_t n = 0; n < centres.size(); ++n) {
        Vec2 d = p - centres[n];
        // Wraps the offset to the nearest copy of the stone, so that the pattern continues over
        // the tile's edges. With span 128, an offset of 100 becomes -28.
        d.x -= span * std::round(d.x / span);
        d.y -= span * std::round(d.y / span);
        float dist = d.Length();
        if (dist < f1) {
          // The old nearest distance must move to second place before it is overwritten, or the
          // gap f2 - f1 would be wrong.
          f2 = f1;
          f1 = dist;
          nearest = static_cast<int>(n);
        } else if (dist < f2) {
          f2 = dist;
        }
      }
      std::size_t at = static_cast<std::size_t>(y * size + x);
      // Half the gap approximates the distance to the border between two stones, and edge reaches
      // 1 one bevel width in. With span 128 the bevel is 6.4, so f1 = 10 and f2 = 16 give 3 / 6.4
      // = 0.47. The easing below turns that into 0.72 and flattens out at 1, leaving no crease
      // where the bevel meets the flat top.
      float edge = std::min((f2 - f1) * 0.5f / bevel, 1.0f);
      height[at] =
          edge * (2 - edge) * 0.75f + 0.25f * grain.Fractal(p.x / span * 4, p.y / span * 4, 4);
      owner[at] = nearest;
    }
  }
  auto h = [&](int x, int y) {
    // Adding size first keeps the index valid for the neighbour at -1, since the remainder of a
    // negative number is negative; -1 in a tile of 128 reads column 127.
    return height[static_cast<std::size_t>(((y + size) % size) * size + (x + size) % size)];
  };
  PixelBuffer pixels(size, size);
  // A larger tile spreads the same rise over more pixels, so the difference is scaled by the bevel
  // to shade alike at every size.
  float gain = bevel * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float slope = ((h(x - 1, y) - h(x + 1, y)) + (h(x, y - 1) - h(x, y + 1))) * gain;
      // Gives each stone one of three tones, 0, 0.5 or 1, by its index: stone 4 gets 0.5.
      float tone = static_cast<float>(owner[static_cast<std::size_t>(y * size + x)] % 3) / 2;
      // Only heights below 0.2 count as crack, and more so the lower they are: 0.1 gives 0.5.
      float crack = std::clamp(1 - h(x, y) * 5, 0.0f, 1.0f);
      S::Put(pixels, x, y, RockShade(0.45f + 0.15f * tone + 0.25f * h(x, y), crack, slope));
    }
  }
  return pixels;
}

engine::Sprite CaveArt::Rock(float cell) {
  // The cell size is part of the key because it sets the pixel size; two cell sizes must not share
  // one picture.
  return ArtCache::Get("rock" + std::to_string(cell), [cell] {
    int size = Pixels(cell);
    return CaveSprite(size, size, [size] { return RockPixels(size); });
  });
}

engine::Sprite CaveArt::Spike(float cell, bool rare) {
  return ArtCache::Get((rare ? "crystal" : "spike") + std::to_string(cell), [cell, rare] {
    int size = Pixels(cell);
    return CaveSprite(size, size, [size, rare] {
      float s = static_cast<float>(size);
      PixelBuffer pixels(size, size);
      if (rare) {
        // The glow lies behind everything, and the tall middle crystal comes last so that it
        // overlaps its two smaller neighbours.
        S::Glow(pixels, {s * 0.5f, s * 0.55f}, s * 0.5f, P::kCrystal.WithAlpha(0.45f));
        DrawCrystal(pixels, s * 0.3f, s * 0.08f, s * 0.4f);
        DrawCrystal(pixels, s * 0.72f, s * 0.08f, s * 0.5f);
        DrawCrystal(pixels, s * 0.5f, s * 0.13f, s * 0.85f);
      } else {
        DrawSpike(pixels, s * 0.5f, s * 0.21f, s * 0.6f, P::kBone, P::kBoneShade);
      }
      return pixels;
    });
  });
}

engine::Sprite CaveArt::Sky() {
  return ArtCache::Get("sky", [] {
    return CaveSprite(
        4, 64,
        [] {
          PixelBuffer pixels(4, 64);
          for (int y = 0; y < 64; ++y) {
            // Runs from about -1 at the top row to 1 at the bottom, so the squared falloff is
            // symmetric: the end rows keep about 0.56 of full light and the middle ones nearly
            // all.
            float d = (static_cast<float>(y) + 0.5f - 32) / 32;
            float light = 1 - 0.45f * d * d;
            for (int x = 0; x < 4; ++x) S::Put(pixels, x, y, {light, light, light, 1});
          }
          return pixels;
        },
        1);
  });
}

engine::Sprite CaveArt::FarRock(float width, float height) {
  return ArtCache::Get("farrock" + std::to_string(width), [width, height] {
    int w = Pixels(width, kStripPixelsPerUnit), h = Pixels(height, kStripPixelsPerUnit);
    return CaveSprite(
        w, h,
        [w, h] {
          float fw = static_cast<float>(w), fh = static_cast<float>(h);
          PixelBuffer pixels(w, h);
          // The far layer is painted before the nearer one, which covers it. Each profile has its
          // own seed, so the four edges don't run parallel.
          DrawSilhouette(pixels, MakeProfile(3, fh * 0.2f, fh * 0.22f, fh * 0.22f, 9, fw),
                         MakeProfile(5, fh * 0.22f, fh * 0.22f, fh * 0.16f, 7, fw), P::kFarShade);
          DrawSilhouette(pixels, MakeProfile(13, fh * 0.1f, fh * 0.12f, fh * 0.14f, 14, fw),
                         MakeProfile(17, fh * 0.12f, fh * 0.14f, fh * 0.1f, 11, fw), P::kNearShade);
          TileNoise place(64, 41);
          for (int k = 0; k < 8; ++k) {
            // Noise from 0 to 1 puts the lights between 0.3 and 0.7 of the height, around the
            // opening between the two silhouettes.
            Vec2 at{place.At(k + 0.5f, 0.5f) * fw, fh * (0.3f + 0.4f * place.At(k + 0.5f, 2.5f))};
            float r = 2.5f + 3 * place.At(k + 0.5f, 4.5f);
            S::Glow(pixels, at, r * 2, P::kFirefly.WithAlpha(0.12f));
            S::Glow(pixels, at, r * 0.6f, P::kFirefly);
          }
          return pixels;
        },
        kStripPixelsPerUnit);
  });
}

std::vector<engine::Sprite> CaveArt::TicleSkins(float size) {
  std::vector<engine::Sprite> skins;
  int index = 0;
  for (Color c : {P::kGold, P::kMint, P::kPink}) {
    // The index follows the colour list, so gold, mint and pink are stored as ticle0, ticle1 and
    // ticle2 and come back in that order.
    skins.push_back(ArtCache::Get("ticle" + std::to_string(index++), [c, size] {
      int n = Pixels(size);
      return CaveSprite(n, n, [c, n] {
        float r = static_cast<float>(n) * 0.5f;
        Vec2 centre{r, r};
        PixelBuffer pixels(n, n);
        S::Glow(pixels, centre, r, c.WithAlpha(0.7f));
        S::ShadedCircle(pixels, centre, r * 0.62f, Scale(c, 0.85f),
                        Color::Lerp(c, P::kWhite, 0.45f));
        S::Circle(pixels, centre + Vec2{-r * 0.2f, -r * 0.22f}, r * 0.14f,
                  P::kWhite.WithAlpha(0.9f));
        return pixels;
      });
    }));
  }
  return skins;
}

engine::Sprite CaveArt::GoalBand(float width, float height) {
  return ArtCache::Get("goal", [width, height] {
    int w = Pixels(width), h = Pixels(height);
    return CaveSprite(w, h, [w, h] {
      float mid = static_cast<float>(w) * 0.5f;
      PixelBuffer pixels(w, h);
      for (int x = 0; x < w; ++x) {
        // A bell curve across the band that has all but vanished at its sides: 100 pixels wide, d
        // reaches 2.2 at the last column and alpha falls from 0.22 to about 0.002.
        float d = (static_cast<float>(x) + 0.5f - mid) / (mid * 0.45f);
        Color glow = P::kGold.WithAlpha(0.22f * std::exp(-d * d));
        for (int y = 0; y < h; ++y) S::Put(pixels, x, y, glow);
      }
      float step = 32 * kPpu;
      // Each 64-pixel step holds a 32-pixel dash in its middle, so the first runs from 16 to 48
      // and the next from 80 to 112.
      for (float y = step * 0.25f; y < static_cast<float>(h); y += step) {
        S::Segment(pixels, {mid, y}, {mid, y + step * 0.5f}, 3 * kPpu, P::kWhite.WithAlpha(0.75f));
      }
      // Whole multiples of the step fall in the gaps between dashes: the first chevrons, centred
      // on 128, reach from 114 to 142, between the dashes ending at 112 and starting at 144. Both
      // of the pair point towards larger x.
      for (float y = step * 2; y < static_cast<float>(h) - step; y += step * 5) {
        float a = 7 * kPpu;
        Color chevron = P::kGold.WithAlpha(0.85f);
        S::Segment(pixels, {mid - a - 8, y - a}, {mid - 8, y}, 2.5f * kPpu, chevron);
        S::Segment(pixels, {mid - a - 8, y + a}, {mid - 8, y}, 2.5f * kPpu, chevron);
        S::Segment(pixels, {mid + 8, y - a}, {mid + a + 8, y}, 2.5f * kPpu, chevron);
        S::Segment(pixels, {mid + 8, y + a}, {mid + a + 8, y}, 2.5f * kPpu, chevron);
      }
      return pixels;
    });
  });
}

}  // namespace game
