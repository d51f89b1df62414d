/*
 * Paints the pick-up pictures from simple shapes and hands them out through the art cache. Each
 * public method asks the cache by key, and its lambda builds a sprite whose texture holds a
 * drawing function to run later. That function paints back to front, since every shape blends over
 * what is already there. The helpers take positions in world units and scale them to pixels before
 * they reach the painter.
 */
#include "game/assets/pickup_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "game/assets/art_cache.h"
#include "game/assets/shape_painter.h"
#include "game/assets/world_palette.h"

namespace game {

namespace {
using engine::Color;
using engine::PixelBuffer;
using engine::Vec2;
using P = WorldPalette;
using S = ShapePainter;
using Type = Powerup::TypePowerup;

// Pixels per world unit. Lengths handed to the painter need this factor just as positions do, or
// the shape comes out at the wrong size.
constexpr float k = ArtCache::kPixelsPerUnit;
constexpr float kPi = 3.14159265f;

// Scales a point or a size from world units to pixels.
Vec2 U(float x, float y) {
  return {x * k, y * k};
}

// Painted when first drawn: no pick-up shows on the first screen.
engine::Sprite PickupSprite(int width, int height, std::function<void(PixelBuffer&)> draw,
                            float ppu = k) {
  // The lambda keeps its own copy of the size and the drawing function, because it runs after this
  // call has returned.
  auto texture = engine::Texture::Deferred(width, height, [width, height, draw = std::move(draw)] {
    PixelBuffer px(width, height);
    draw(px);
    return px;
  });
  return engine::Sprite(std::move(texture), ppu);
}

Color Tint(Type type) {
  switch (type) {
    case Type::Magnet:
      return P::kMagnet;
    case Type::Shield:
      return P::kShield;
    case Type::Freeze:
      return P::kFreeze;
    case Type::Song:
      return P::kSong;
    case Type::Skin:
      return P::kSkin;
  }
  // Reached only by a value outside the named kinds.
  return P::kWhite;
}

// Scales the colour channels alone, so the alpha stays as it was.
Color Darker(Color c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

// The lower half of a ring: the magnet's bend and the smile.
void Arc(PixelBuffer& px, Vec2 c, float r, float width, Color color) {
  // y grows downwards, so c.y - p.y is negative below the centre. Taking the larger of the two
  // distances keeps only what lies both in the ring and in that lower half. r is the outer radius:
  // with r 10 and width 5.5 the band runs from 4.5 to 10.
  S::Fill(
      px, c - Vec2{r, 0}, c + Vec2{r, r},
      [&](Vec2 p) {
        return std::max(std::abs(Vec2::Distance(p, c) - (r - width * 0.5f)) - width * 0.5f,
                        c.y - p.y);
      },
      [color](Vec2) { return color; });
}

// The limbs must meet the bend: its band spans x 14 to 19.5 and 28.5 to 34, which are the limbs'
// own edges. They reach down to y 24.5, half a unit past the bend's start at 24, so no seam shows.
// The tips end at y 15 and the limbs begin at 16, and the darker bar fills that gap.
void Magnet(PixelBuffer& px, Vec2 o, Color ink, Color tint) {
  Arc(px, o + U(24, 24), 10 * k, 5.5f * k, ink);
  for (float x : {14.0f, 28.5f}) {
    S::RoundedRect(px, o + U(x, 16), U(5.5f, 8.5f), 0, ink);
    S::RoundedRect(px, o + U(x, 11), U(5.5f, 4), 1 * k, ink);
  }
  S::RoundedRect(px, o + U(13, 15), U(22, 1), 0, Darker(tint, 0.8f));
}

// The tinted panel covers only the left half, up to the middle at x 24, which leaves the ink as a
// border and as the right half.
void Shield(PixelBuffer& px, Vec2 o, Color ink, Color tint) {
  S::Polygon(px, {o + U(14, 12), o + U(34, 12), o + U(34, 22), o + U(24, 36), o + U(14, 22)}, ink);
  S::Polygon(px, {o + U(17.5f, 15), o + U(24, 15), o + U(24, 31), o + U(17.5f, 21.5f)}, tint);
}

// Six arms stand 60 degrees apart, the first one vertical. Each carries two short branches that
// leave it 7.5 units out of its 12, turned 0.8 radians to either side.
void Freeze(PixelBuffer& px, Vec2 o, Color ink) {
  Vec2 c = o + U(24, 24);
  for (int n = 0; n < 6; ++n) {
    float a = static_cast<float>(n) * kPi / 3 + kPi / 2;
    Vec2 dir{std::cos(a), std::sin(a)};
    S::Segment(px, c, c + dir * (12 * k), 3 * k, ink);
    Vec2 fork = c + dir * (7.5f * k);
    for (float turn : {0.8f, -0.8f}) {
      Vec2 side{std::cos(a + turn), std::sin(a + turn)};
      S::Segment(px, fork, fork + side * (4.5f * k), 2.5f * k, ink);
    }
  }
}

// The right note sits 3 units higher than the left, in its head and stem alike, and the beam
// slants to match. The beam is painted last and covers the stems' upper ends.
void Song(PixelBuffer& px, Vec2 o, Color ink) {
  S::Circle(px, o + U(17.5f, 31.5f), 4.5f * k, ink);
  S::Circle(px, o + U(30.5f, 28.5f), 4.5f * k, ink);
  S::Segment(px, o + U(20.8f, 31), o + U(20.8f, 14), 2.6f * k, ink);
  S::Segment(px, o + U(33.8f, 28), o + U(33.8f, 11), 2.6f * k, ink);
  S::Polygon(px, {o + U(19.5f, 12.5f), o + U(35, 9), o + U(35, 14.5f), o + U(19.5f, 18)}, ink);
}

// A face: the disc is ink, while the eyes and the smile are a dark shade of the kind's own hue so
// that they show on it.
void Skin(PixelBuffer& px, Vec2 o, Color ink, Color tint) {
  S::Circle(px, o + U(24, 24), 11.5f * k, ink);
  S::Circle(px, o + U(20, 21), 2 * k, Darker(tint, 0.45f));
  S::Circle(px, o + U(28, 21), 2 * k, Darker(tint, 0.45f));
  Arc(px, o + U(24, 25), 6 * k, 2.2f * k, Darker(tint, 0.45f));
}

// Draws the kind's sign moved by offset, which is in pixels. Freeze and Song use ink alone, so
// they take no tint.
void Sign(PixelBuffer& px, Type type, Vec2 offset, Color ink) {
  Color tint = Tint(type);
  switch (type) {
    case Type::Magnet:
      return Magnet(px, offset, ink, tint);
    case Type::Shield:
      return Shield(px, offset, ink, tint);
    case Type::Freeze:
      return Freeze(px, offset, ink);
    case Type::Song:
      return Song(px, offset, ink);
    case Type::Skin:
      return Skin(px, offset, ink, tint);
  }
}

// The "+1" in pixels, grown by `grow` for its outline.
void PlusOne(PixelBuffer& px, float grow, Color color) {
  // grow is already in pixels. Each box moves out by it at the low corner and gains twice as much
  // in size, so it grows evenly on all sides. The corner radius grows too, which keeps the
  // outline's width the same round the bends.
  Vec2 g{grow, grow};
  auto box = [&](float x, float y, float w, float h) {
    S::RoundedRect(px, U(x, y) - g, U(w, h) + g * 2, 2 * k + grow, color);
  };
  // The first two boxes cross at x 12 to form the plus. The next two are the stem and foot of the
  // one, and the polygon is its flag.
  box(2, 13, 20, 6.5f);
  box(8.75f, 6, 6.5f, 20);
  box(28, 2, 7.5f, 27);
  box(24, 25, 15.5f, 5);
  S::Polygon(px, {U(28, 2) - g, U(35.5f, 2) + Vec2{0, -grow}, U(29, 12) + g, U(21.5f, 9) - g},
             color);
}
}  // namespace

// The kind's number is part of the key, so each kind gets its own picture. The white disc of
// radius 20 under the shaded one of 18 leaves a rim 2 units wide. The sign is drawn twice, first
// shifted and faint as a shadow, then in white on top.
engine::Sprite PickupArt::Powerup(Type type) {
  return ArtCache::Get("powerup" + std::to_string(static_cast<int>(type)), [type] {
    return PickupSprite(static_cast<int>(48 * k), static_cast<int>(48 * k), [=](PixelBuffer& px) {
      Color tint = Tint(type);
      Vec2 c = U(24, 24);
      S::Glow(px, c, kPowerupRadius * k, tint.WithAlpha(0.65f));
      S::Circle(px, c, 20 * k, P::kWhite);
      S::ShadedCircle(px, c, 18 * k, Darker(tint, 0.6f), Color::Lerp(tint, P::kWhite, 0.3f));
      S::Segment(px, U(17, 13), U(31, 13), 5 * k, P::kWhite.WithAlpha(0.22f));
      Sign(px, type, U(0.8f, 1.2f), P::kOutline.WithAlpha(0.35f));
      Sign(px, type, {0, 0}, P::kWhite);
    });
  });
}

engine::Sprite PickupArt::GotOne() {
  return ArtCache::Get("gotone", [] {
    // The canvas leaves room for the outline: the foot ends at x 39.5 and y 30, and 1.5 more gives
    // 41 and 31.5, inside 44 by 32.
    return PickupSprite(static_cast<int>(44 * k), static_cast<int>(32 * k), [=](PixelBuffer& px) {
      PlusOne(px, 1.5f * k, P::kOutline);
      PlusOne(px, 0, P::kGold);
      S::RoundedRect(px, U(3, 14), U(18, 1.5f), 0.5f * k, P::kWhite.WithAlpha(0.55f));
      S::RoundedRect(px, U(29.5f, 6), U(1.5f, 21), 0.5f * k, P::kWhite.WithAlpha(0.55f));
    });
  });
}

std::shared_ptr<engine::Texture> PickupArt::Arrow() {
  return ArtCache::Get(
             "arrow",
             [] {
               return PickupSprite(
                   static_cast<int>(64 * k), static_cast<int>(64 * k), [=](PixelBuffer& px) {
                     // Widest and faintest first, so that the solid white core lands on top of its
                     // own halo. Each pass draws two chevrons pointing right, with tips at x 28
                     // and 50.
                     for (auto [width, color] : {std::pair{20.0f, P::kWhite.WithAlpha(0.1f)},
                                                 std::pair{15.0f, P::kWhite.WithAlpha(0.15f)},
                                                 std::pair{8.0f, P::kWhite}}) {
                       for (float x : {8.0f, 30.0f}) {
                         S::Segment(px, U(x, 14), U(x + 20, 32), width * k, color);
                         S::Segment(px, U(x, 50), U(x + 20, 32), width * k, color);
                       }
                     }
                   });
             })
      .texture();
}

std::shared_ptr<engine::Texture> PickupArt::Spark() {
  return ArtCache::Get("spark",
                       [] {
                         // Sizes here are plain pixels, not scaled by k. The small bright glow
                         // over the wide faint one makes the hot centre.
                         return PickupSprite(32, 32, [=](PixelBuffer& px) {
                           S::Glow(px, {16, 16}, 16, P::kWhite.WithAlpha(0.6f));
                           S::Glow(px, {16, 16}, 7, P::kWhite);
                         });
                       })
      .texture();
}

}  // namespace game
