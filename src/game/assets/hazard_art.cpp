/*
 * Paints the hazards' pictures from a few shared parts, a lit disc, a glowing eye and a thorn,
 * layered from back to front. Each method asks ArtCache by name, and on a miss wraps a drawing
 * closure in a deferred texture, which makes its buffer and runs the closure at first drawing.
 * Closures therefore capture their measures by value. Coordinates are mostly written in world
 * units and turned into pixels by U or a factor k, while the shape calls themselves work in
 * pixels.
 */
#include "game/assets/hazard_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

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

constexpr float kPi = 3.14159265f;
constexpr float k = ArtCache::kPixelsPerUnit;

// World units to pixels.
Vec2 U(float x, float y) {
  return {x * k, y * k};
}

PixelBuffer Canvas(float w, float h) {
  return PixelBuffer(static_cast<int>(w * k), static_cast<int>(h * k));
}

// Painted when first drawn: no hazard shows on the first screen.
std::shared_ptr<engine::Texture> HazardTexture(float w, float h,
                                               std::function<void(PixelBuffer&)> draw) {
  // The size declared here and the one Canvas makes later must agree, so both truncate w * k and h
  // * k in the same way.
  return engine::Texture::Deferred(static_cast<int>(w * k), static_cast<int>(h * k),
                                   [w, h, draw = std::move(draw)] {
                                     PixelBuffer px = Canvas(w, h);
                                     draw(px);
                                     return px;
                                   });
}

engine::Sprite HazardSprite(float w, float h, std::function<void(PixelBuffer&)> draw) {
  return engine::Sprite(HazardTexture(w, h, std::move(draw)), k);
}

// A lit, outlined disc: the body of most hazards.
void Body(PixelBuffer& px, Vec2 c, float r, Color dark, Color light) {
  S::Circle(px, c, r, P::kOutline);
  // The shaded disc is 1.5 units smaller than the outline beneath it, which leaves a 3-pixel dark
  // rim.
  S::ShadedCircle(px, c, r - 1.5f * k, dark, light);
}

// A red eye that glows.
void Eye(PixelBuffer& px, Vec2 c, float r) {
  S::Glow(px, c, r * 2.2f, P::kLaser.WithAlpha(0.7f));
  S::Circle(px, c, r, P::kLaser);
  // The highlight shifts up and left in proportion to the radius, so eyes of different sizes look
  // alike: r = 7 moves it by 2.1 pixels each way.
  S::Circle(px, c + Vec2{-r, -r} * 0.3f, r * 0.35f, P::kLaserCore);
}

// Two-toned spike from `base` outwards along `dir`.
void Thorn(PixelBuffer& px, Vec2 base, Vec2 dir, float half, float length) {
  // A perpendicular of length half, as long as dir is a unit vector: dir (0, -1) with half 11
  // gives (11, 0). A longer dir would stretch both the width and the length.
  Vec2 side{-dir.y * half, dir.x * half};
  Vec2 tip = base + dir * length;
  S::Polygon(px, {base + side * 1.35f, base - side * 1.35f, tip + dir * (1.5f * k)}, P::kOutline);
  S::Polygon(px, {base + side, base, tip}, P::kBone);
  S::Polygon(px, {base, base - side, tip}, P::kBoneShade);
}
}  // namespace

engine::Sprite HazardArt::TurretBase() {
  return ArtCache::Get("turret", [] {
    return HazardSprite(kTurretWidth, 28, [=](PixelBuffer& px) {
      S::RoundedRect(px, U(0, 8), U(kTurretWidth, 20), 5 * k, P::kOutline);
      S::RoundedRect(px, U(1.5f, 9.5f), U(kTurretWidth - 3, 17), 4 * k, P::kSteelDark);
      S::RoundedRect(px, U(3, 10.5f), U(kTurretWidth - 6, 3), 1.5f * k, P::kSteel);
      for (float x : {6.0f, kTurretWidth - 6}) S::Circle(px, U(x, 21), 2 * k, P::kSteel);
      // The dome goes over the base plate, and the eye over the dome.
      Body(px, U(kTurretWidth * 0.5f, 13), 12 * k, P::kSteelDark, P::kSteelLight);
      Eye(px, U(kTurretWidth * 0.5f, 13), 3.5f * k);
    });
  });
}

engine::Sprite HazardArt::Cannon() {
  return ArtCache::Get("cannon", [] {
    auto texture = HazardTexture(12, kCannonLength, [](PixelBuffer& px) {
      S::RoundedRect(px, U(0.5f, 1), U(11, kCannonLength - 1), 3 * k, P::kOutline);
      S::RoundedRect(px, U(2, 2.5f), U(8, kCannonLength - 4), 2 * k, P::kSteel);
      S::RoundedRect(px, U(3, 8), U(2.5f, kCannonLength - 12), 1 * k, P::kSteelLight);
      S::RoundedRect(px, U(1.5f, 2), U(9, 6), 2 * k, P::kSteelDark);
      S::RoundedRect(px, U(2, 16), U(8, 2.5f), 1 * k, P::kSteelDark);
      S::Glow(px, U(6, 4.5f), 5 * k, P::kLaser.WithAlpha(0.8f));
      S::Circle(px, U(6, 4.5f), 2 * k, P::kLaserCore);
    });
    // The rect covers the whole texture and is in pixels, so it must match the 12 by kCannonLength
    // units given to HazardTexture, times k.
    return engine::Sprite(texture, {0, 0, 12 * k, kCannonLength * k}, {0.5f, 0.1f}, k);
  });
}

engine::Sprite HazardArt::MultiTurret() {
  return ArtCache::Get("multi", [] {
    // Leaves 12 units around the body on each side for the barrels.
    float size = kMultiRadius * 2 + 24;
    Vec2 c = U(size * 0.5f, size * 0.5f);
    return HazardSprite(size, size, [=](PixelBuffer& px) {
      for (int q = 0; q < 4; ++q) {
        Vec2 dir{std::cos(q * kPi * 0.5f), std::sin(q * kPi * 0.5f)};
        // Barrels end 4 units short of the picture's edge, which is 8 units beyond the body. They
        // start at the centre, and the body drawn afterwards hides their inner ends.
        Vec2 end = c + dir * ((size * 0.5f - 4) * k);
        S::Segment(px, c, end, 12 * k, P::kOutline);
        S::Segment(px, c, end, 8.5f * k, P::kSteel);
        S::Segment(px, end - dir * (3 * k), end, 9 * k, P::kSteelDark);
        S::Circle(px, end - dir * (1.5f * k), 2 * k, P::kLaser);
      }
      Body(px, c, kMultiRadius * k, P::kSteelDark, P::kSteelLight);
      S::Ring(px, c, 17 * k, 2 * k, P::kSteelDark);
      Eye(px, c, 6 * k);
    });
  });
}

engine::Sprite HazardArt::Bullet() {
  return ArtCache::Get("bullet", [] {
    return HazardSprite(18, 12, [=](PixelBuffer& px) {
      S::RoundedRect(px, U(0, 0.5f), U(18, 11), 5.5f * k, P::kLaser.WithAlpha(0.4f));
      S::RoundedRect(px, U(2, 2.5f), U(14, 7), 3.5f * k, P::kLaser);
      S::RoundedRect(px, U(4, 4.5f), U(11, 3), 1.5f * k, P::kLaserCore);
    });
  });
}

engine::Sprite HazardArt::SpikleBody() {
  return ArtCache::Get("spikle", [] {
    float size = kSpikleRadius * 2 + 20;
    Vec2 c = U(size * 0.5f, size * 0.5f);
    return HazardSprite(size, size, [=](PixelBuffer& px) {
      for (int n = 0; n < 10; ++n) {
        // Thorns stand 36 degrees apart, and the quarter turn back makes the first point straight
        // up.
        float a = static_cast<float>(n) * 2 * kPi / 10 - kPi * 0.5f;
        Vec2 dir{std::cos(a), std::sin(a)};
        // The base lies 4 units inside the body, which later covers it. The length comes to 12
        // units, so the tip is 8 units past the body and its outline 9.5, just within the 10 units
        // of margin.
        Thorn(px, c + dir * ((kSpikleRadius - 4) * k), dir, 5.5f * k,
              (size * 0.5f - kSpikleRadius + 2) * k);
      }
      Body(px, c, kSpikleRadius * k, P::kDangerDark, P::kDanger);
      S::Circle(px, c + U(-8, -9), 4 * k, P::kDangerLight.WithAlpha(0.7f));
      // The side mirrors the eye and brow, but the pupil's offset is the same for both, so the
      // eyes look in one direction.
      for (float side : {-1.0f, 1.0f}) {
        Vec2 eye = c + U(side * 8, 1);
        S::Circle(px, eye, 5 * k, P::kWhite);
        S::Circle(px, eye + U(1.5f, 1), 2.5f * k, P::kOutline);
        S::Segment(px, eye + U(-side * 6, -8), eye + U(side * 4, -4), 3 * k, P::kOutline);
      }
    });
  });
}

std::shared_ptr<engine::Texture> HazardArt::TrackDash() {
  return ArtCache::Get("track",
                       [] {
                         return HazardSprite(10, 4, [=](PixelBuffer& px) {
                           // Paints only 5 of the 10 units of width, so copies laid end to end
                           // leave gaps as long as the dashes.
                           S::RoundedRect(px, U(1, 0.5f), U(5, 3), 1.5f * k,
                                          P::kWhite.WithAlpha(0.6f));
                         });
                       })
      .texture();
}

engine::Sprite HazardArt::Cross() {
  return ArtCache::Get("cross", [] {
    float c = kCrossArm * 0.5f * k, half = kCrossBar * 0.5f * k;
    return HazardSprite(kCrossArm, kCrossArm, [=](PixelBuffer& px) {
      // Both outlines are down before any stripes, so neither bar's outline cuts across the other
      // at the crossing.
      S::RoundedRect(px, {0, c - half}, U(kCrossArm, kCrossBar), 6 * k, P::kOutline);
      S::RoundedRect(px, {c - half, 0}, U(kCrossBar, kCrossArm), 6 * k, P::kOutline);
      float period = 14 * k;
      auto stripe = [period](Vec2 p) {
        float v = std::fmod(p.x + p.y, period);
        // Dark stripes fill the middle half of each period: with period 28, v = 14 is fully dark,
        // v = 0 fully light and v = 7 an even mix. Dividing by 1.41 turns a difference in x + y
        // into distance across the diagonal, which softens the edge over about one pixel.
        float t =
            std::clamp((period * 0.25f - std::abs(v - period * 0.5f)) / 1.41f + 0.5f, 0.0f, 1.0f);
        return Color::Lerp(P::kWarning, P::kWarningDark, t);
      };
      float inset = 1.5f * k;
      for (bool across : {true, false}) {
        Vec2 low = across ? Vec2{inset, c - half + inset} : Vec2{c - half + inset, inset};
        Vec2 size = across ? Vec2{kCrossArm * k - inset * 2, half * 2 - inset * 2}
                           : Vec2{half * 2 - inset * 2, kCrossArm * k - inset * 2};
        // The stripes depend only on the pixel's position in the picture, so the two bars match
        // where they overlap. The corner radius is the outline's 6 less the inset of 1.5, which
        // keeps the rim even around the corners.
        S::Fill(
            px, low, low + size,
            [&](Vec2 p) { return S::RoundedRectDistance(p, low, size, 4.5f * k); }, stripe);
      }
      Body(px, {c, c}, kCrossBar * 0.85f * k, P::kSteelDark, P::kSteelLight);
      S::Circle(px, {c, c}, 4 * k, P::kOutline);
      S::Circle(px, {c, c}, 2.5f * k, P::kSteel);
    });
  });
}

engine::Sprite HazardArt::TrollBall() {
  return ArtCache::Get("troll", [] {
    return HazardSprite(40, 40, [=](PixelBuffer& px) {
      Body(px, U(20, 20), 20 * k, P::kToxicDark, P::kToxic);
      for (float x : {13.0f, 27.0f}) {
        S::Circle(px, U(x, 15), 5.5f * k, P::kWhite);
        S::Circle(px, U(x + 1.8f, 16), 2.6f * k, P::kOutline);
      }
      Vec2 mouth = U(20, 19);
      float r = 12 * k, lip = 23.5f * k;
      // The larger of the two distances is negative only where both are, so this fills the part of
      // the circle below the lip. At 25 units down the lip term is -3 pixels, inside; at 22 it is
      // 3, outside. The box starts at the circle's centre because everything higher is cut away.
      S::Fill(
          px, mouth - Vec2{r, 0}, mouth + Vec2{r, r},
          [&](Vec2 p) { return std::max(S::CircleDistance(p, mouth, r), lip - p.y); },
          [](Vec2) { return P::kOutline; });
      S::RoundedRect(px, U(10.5f, 23.5f), U(19, 3.5f), 1 * k, P::kWhite);
      for (float x : {15.0f, 20.0f, 25.0f})
        S::Segment(px, U(x, 23.5f), U(x, 27), 0.8f * k, P::kOutline);
    });
  });
}

// Three arms spiral into the hole; the rim of its core is where balls are lost.
engine::Sprite HazardArt::BlackHole() {
  return ArtCache::Get("blackhole", [] {
    float R = kBlackHoleRadius * k;
    Vec2 c{R, R};
    return HazardSprite(kBlackHoleRadius * 2, kBlackHoleRadius * 2, [=](PixelBuffer& px) {
      S::Fill(
          px, {0, 0}, {2 * R, 2 * R}, [&](Vec2 p) { return S::CircleDistance(p, c, R); },
          [&](Vec2 p) {
            Vec2 d = p - c;
            // Keeps the division and the logarithm below finite at the very centre.
            float len = std::max(d.Length(), 1e-3f);
            float r = len / R;
            // sin(3 angle + 7 ln r), with the triple angle from the unit vector's polynomials.
            float cs = d.x / len, sn = d.y / len;
            float cos3 = 4 * cs * cs * cs - 3 * cs, sin3 = 3 * sn - 4 * sn * sn * sn;
            // The turn grows with the logarithm of the radius, so the arms wind tighter inwards:
            // each full cycle takes a radius about 2.45 times larger.
            float turn = 7 * std::log(r);
            // Rounding can take the sum a hair past -1, and the root of a negative arm is NaN.
            float arm =
                std::max(0.0f, 0.5f + 0.5f * (sin3 * std::cos(turn) + cos3 * std::sin(turn)));
            // The power of 1.5 thins the arms, and the last factor holds full strength up to r of
            // about 0.55, then fades to nothing at the rim so that the disc shows no hard edge.
            float glow = arm * std::sqrt(arm) * std::clamp((1 - r) * 2.2f, 0.0f, 1.0f);
            float t = std::clamp(1 - r, 0.0f, 1.0f);
            // A dark haze that eases out to zero at the rim and gives way where an arm already
            // covers the pixel. Halfway out, with no arm, it is 0.75 * 0.5 = 0.375.
            float halo = 0.75f * t * t * (3 - 2 * t) * (1 - std::min(glow * 1.2f, 1.0f));
            Color swirl = Color::Lerp(P::kVoidGlow, P::kVoidRim, glow);
            float a = std::min(glow * 1.2f, 1.0f) + halo;
            // Alpha is the sum of arm and haze, and the colour mixes them by share: an arm of 0.3
            // with a haze of 0.1 gives alpha 0.4 and three quarters swirl. A zero alpha returns
            // early, as the share would divide by it.
            return a <= 0 ? P::kVoid.WithAlpha(0)
                          : Color::Lerp(P::kVoid, swirl, 1 - halo / a).WithAlpha(a);
          });
      // The core covers the inner 40%, where the spiral would wind too tightly to read; glow, disc
      // and ring go over it in that order.
      float core = R * 0.4f;
      S::Glow(px, c, core * 1.6f, P::kVoidRim.WithAlpha(0.9f));
      S::Circle(px, c, core, P::kVoid);
      S::Ring(px, c, core + 1, 2 * k, P::kWhite.WithAlpha(0.9f));
    });
  });
}

}  // namespace game
