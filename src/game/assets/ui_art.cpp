/*
 * Paints the interface pictures from circles, rings, bars and rounded rectangles. Each public
 * method asks the art cache for its key, and on a miss builds a sprite around a paint function
 * that runs later, when the picture is first drawn. The paint functions use only constants and
 * local buffers, so the delay cannot change the result. Each picture needs its own key, since the
 * key is what a cached sprite is found by.
 */
#include "game/assets/ui_art.h"

#include <array>
#include <cmath>

#include "engine/render/pixel_painter.h"
#include "game/assets/art_cache.h"

namespace game {

namespace {

using engine::Color;
using engine::PixelBuffer;
using engine::PixelPainter;
using engine::Vec2;

// Painted when first drawn, so a screen costs only the icons it shows.
engine::Sprite UiSprite(int width, int height, engine::Texture::Paint paint) {
  // The size is given before any pixels exist, so it must match the buffer that `paint` returns.
  return engine::Sprite(engine::Texture::Deferred(width, height, std::move(paint)));
}

// Even-odd test: counts the edges crossed by a ray going right from `p`, and an odd count means
// inside.
bool InPolygon(const std::array<Vec2, 10>& poly, Vec2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2& a = poly[i];
    const Vec2& b = poly[j];
    // An edge counts only if its ends lie on different sides of the ray's height. This counts a
    // shared corner correctly and skips level edges, so the division is never by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

PixelBuffer StarPixels(int size, float inner, Color color) {
  PixelBuffer pixels(size, size);
  float c = size * 0.5f, outer = size * 0.48f;
  std::array<Vec2, 10> poly;
  for (int i = 0; i < 10; ++i) {
    // Even corners are tips and odd ones notches: at size 32 with `inner` 0.45 the radii are 15.36
    // and about 6.9.
    float r = i % 2 == 0 ? outer : outer * inner;
    float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
    // Corners start at the top and step by 36 degrees. A star reaches higher above its centre than
    // below it, so it is moved down by 4% of its size: at 32 it spans about 1.9 to 29.7.
    poly[static_cast<std::size_t>(i)] = {c + r * std::cos(a), c + r * std::sin(a) + size * 0.04f};
  }
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Tests the pixel's centre, so a pixel is either fully coloured or untouched and the edges
      // are not smoothed.
      if (InPolygon(poly, {x + 0.5f, y + 0.5f})) pixels.Set(x, y, color);
    }
  }
  return pixels;
}

// Draws a thick line with round ends as 25 overlapping circles. The spacing grows with length: the
// longest bars here are 36 pixels, which puts circles 1.5 apart, well within their radius. A much
// longer or thinner bar would show bumps.
void Bar(PixelBuffer& pixels, Vec2 a, Vec2 b, float radius, Color color) {
  for (int i = 0; i <= 24; ++i) {
    float t = static_cast<float>(i) / 24;
    PixelPainter::FillCircle(pixels, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, radius, color);
  }
}

PixelBuffer Speaker() {
  PixelBuffer pixels(64, 64);
  Color white = Color::White();
  PixelPainter::FillRoundedRect(pixels, 10, 24, 12, 16, 2, white);
  for (int i = 0; i < 14; ++i) {
    // The cone is 14 upright strips, each 1.5 wide but 1 apart, so no gaps show. The first is 16
    // tall like the box it joins, and the last is 57.6 tall.
    float h = 8 + static_cast<float>(i) * 1.6f;
    PixelPainter::FillRoundedRect(pixels, 20 + static_cast<float>(i), 32 - h, 1.5f, 2 * h, 0,
                                  white);
  }
  return pixels;
}

}  // namespace

// Two pixels of flat middle between round ends as tall as the tallest button.
engine::Sprite UiArt::Plate() {
  return ArtCache::Get("ui-plate", [] {
    return UiSprite(130, 130,
                    [] {
                      PixelBuffer pixels(130, 130);
                      PixelPainter::FillRoundedRect(pixels, 0, 0, 130, 130, 64, Color::White());
                      // The corner radius equals the 64-pixel border, so the curves stay in the
                      // unstretched corners when the plate is sliced.
                      return pixels;
                    })
        .setBorder({64, 64, 64, 64});
  });
}

engine::Sprite UiArt::Card() {
  return ArtCache::Get("ui-card", [] {
    return UiSprite(64, 64,
                    [] {
                      PixelBuffer pixels(64, 64);
                      PixelPainter::FillRoundedRect(pixels, 0, 0, 64, 64, 20, Color::White());
                      return pixels;
                    })
        .setBorder({24, 24, 24, 24});
  });
}

engine::Sprite UiArt::Star() {
  return ArtCache::Get("ui-star", [] {
    return UiSprite(32, 32, [] { return StarPixels(32, 0.45f, Color::White()); });
  });
}

engine::Sprite UiArt::EmptyStar() {
  return ArtCache::Get("ui-empty-star", [] {
    // Same shape as the full star at 30% opacity, so one can replace the other without shifting.
    return UiSprite(32, 32, [] { return StarPixels(32, 0.45f, {1, 1, 1, 0.3f}); });
  });
}

engine::Sprite UiArt::Padlock() {
  return ArtCache::Get("ui-padlock", [] {
    return UiSprite(40, 48, [] {
      PixelBuffer pixels(40, 48);
      PixelPainter::Ring(pixels, {20, 18}, 12, 5, Color::White());
      PixelPainter::FillRoundedRect(pixels, 4, 20, 32, 26, 5, Color::White());
      // The keyhole comes last, or the white body would cover it. The body also hides the lower
      // part of the ring, leaving only the arch.
      PixelPainter::FillCircle(pixels, {20, 32}, 4, {0.2f, 0.2f, 0.2f, 1});
      return pixels;
    });
  });
}

engine::Sprite UiArt::SoundFull() {
  return ArtCache::Get("ui-sound-full", [] {
    return UiSprite(64, 64, [] {
      PixelBuffer pixels = Speaker();
      PixelPainter::Ring(pixels, {30, 32}, 16, 3, Color::White());
      PixelPainter::Ring(pixels, {30, 32}, 26, 3, Color::White());
      PixelPainter::FillRoundedRect(pixels, 0, 0, 36, 64, 0, Color::Clear());
      PixelBuffer speaker = Speaker();
      for (int y = 0; y < 64; ++y) {
        // Replaces the left 36 columns with a clean speaker, so only the right-hand arcs of the
        // rings remain. The speaker ends at x 34.5, so the copy holds all of it.
        for (int x = 0; x < 36; ++x) pixels.Set(x, y, speaker.Get(x, y));
      }
      return pixels;
    });
  });
}

engine::Sprite UiArt::SoundEffectsOnly() {
  return ArtCache::Get("ui-sound-effects-only", [] {
    return UiSprite(64, 64, [] {
      PixelBuffer pixels = Speaker();
      // The dot spans x 41 to 51, clear of the cone's end at 34.5.
      PixelPainter::FillCircle(pixels, {46, 32}, 5, Color::White());
      return pixels;
    });
  });
}

engine::Sprite UiArt::SoundOff() {
  return ArtCache::Get("ui-sound-off", [] {
    return UiSprite(64, 64, [] {
      PixelBuffer pixels = Speaker();
      // The two strokes cross at (49, 32), level with the middle of the speaker.
      Bar(pixels, {40, 22}, {58, 42}, 2.5f, Color::White());
      Bar(pixels, {58, 22}, {40, 42}, 2.5f, Color::White());
      return pixels;
    });
  });
}

engine::Sprite UiArt::SongIcon() {
  return ArtCache::Get("ui-song-icon", [] {
    return UiSprite(64, 64, [] {
      PixelBuffer pixels(64, 64);
      PixelPainter::FillCircle(pixels, {20, 48}, 9, Color::White());
      PixelPainter::FillCircle(pixels, {46, 42}, 9, Color::White());
      // Each stem stands 8 pixels right of its note head's centre, inside the radius of 9, so the
      // two join.
      Bar(pixels, {28, 48}, {28, 12}, 2.5f, Color::White());
      Bar(pixels, {54, 42}, {54, 6}, 2.5f, Color::White());
      Bar(pixels, {28, 12}, {54, 6}, 4, Color::White());
      return pixels;
    });
  });
}

engine::Sprite UiArt::SkinIcon() {
  return ArtCache::Get("ui-skin-icon", [] {
    return UiSprite(64, 64, [] {
      PixelBuffer pixels(64, 64);
      PixelPainter::FillCircle(pixels, {32, 32}, 28, Color::White());
      // Eyes and mouth are painted after the white disc, which would otherwise cover them.
      PixelPainter::FillCircle(pixels, {24, 26}, 5, {0.2f, 0.2f, 0.2f, 1});
      PixelPainter::FillCircle(pixels, {40, 26}, 5, {0.2f, 0.2f, 0.2f, 1});
      Bar(pixels, {22, 42}, {42, 42}, 3, {0.2f, 0.2f, 0.2f, 1});
      return pixels;
    });
  });
}

engine::Sprite UiArt::Shadow() {
  return ArtCache::Get("ui-shadow", [] {
    return UiSprite(96, 96, [] {
      PixelBuffer pixels(96, 96);
      PixelPainter::RadialGlow(pixels, {0, 0, 0, 0.55f});
      return pixels;
    });
  });
}

engine::Sprite UiArt::CheckMark() {
  return ArtCache::Get("ui-check-mark", [] {
    return UiSprite(48, 48, [] {
      PixelBuffer pixels(48, 48);
      Bar(pixels, {10, 26}, {20, 36}, 4, Color::White());
      // Starts where the first stroke ends, and the round ends fill the corner between them.
      Bar(pixels, {20, 36}, {40, 12}, 4, Color::White());
      return pixels;
    });
  });
}

engine::Sprite UiArt::Pause() {
  return ArtCache::Get("ui-pause", [] {
    return UiSprite(48, 48, [] {
      PixelBuffer pixels(48, 48);
      PixelPainter::FillRoundedRect(pixels, 10, 8, 10, 32, 3, Color::White());
      // Both bars are 10 wide with 8 between them, leaving 10 pixels free at each side.
      PixelPainter::FillRoundedRect(pixels, 28, 8, 10, 32, 3, Color::White());
      return pixels;
    });
  });
}

}  // namespace game
