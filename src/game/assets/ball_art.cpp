/*
 * Paints the ball's pictures into square pixel buffers, with every measure a fraction of the
 * half-width r so that a skin scales to any size. Body and Shield paint at once, while Skin hands
 * its texture a closure that paints later. A skin is built in layers: body disc, pattern, then
 * highlight.
 */
#include "game/assets/ball_art.h"

#include <cmath>

#include "engine/render/pixel_painter.h"
#include "game/balls/hero.h"

namespace game {

engine::Sprite BallArt::Body() {
  int size = static_cast<int>(Hero::SIZE.x);
  float r = Hero::SIZE.x * 0.5f;
  engine::PixelBuffer pixels(size, size);
  // The radius stops a pixel short of the half-width, leaving room for the disc's edge inside the
  // buffer.
  engine::PixelPainter::FillCircle(pixels, {r, r}, r - 1, {0.95f, 0.95f, 0.97f, 1});
  engine::PixelPainter::FillCircle(pixels, {r * 0.75f, r * 0.7f}, r * 0.3f, {1, 1, 1, 0.6f});
  return engine::Sprite(engine::Texture::Create(std::move(pixels)));
}

engine::Sprite BallArt::Shield() {
  int size = static_cast<int>(Hero::SIZE.x * 1.5f);
  float r = size * 0.5f;
  engine::PixelBuffer pixels(size, size);
  engine::PixelPainter::Ring(pixels, {r, r}, r - 1, 4, {0.55f, 0.85f, 1, 0.9f});
  engine::PixelPainter::FillCircle(pixels, {r * 0.6f, r * 0.6f}, 4, {1, 1, 1, 0.9f});
  return engine::Sprite(engine::Texture::Create(std::move(pixels)));
}

namespace {

bool InsideStar(float x, float y, float outer, float inner) {
  // The quarter turn puts a point of the star straight up, where atan2 gives minus half pi.
  float angle = std::atan2(y, x) + 1.5707963f;
  // Adding a full turn keeps fmod's argument positive; the result runs from 0 to 1 across each
  // fifth of the circle.
  float sector = std::fmod(angle + 6.2831853f, 1.2566371f) / 1.2566371f;
  // The edge is outer at a sector's ends and inner at its middle. With outer 14 and inner 6,
  // sector 0.25 gives 6 + 8 * 0.5 = 10.
  float edge = inner + (outer - inner) * std::abs(sector * 2 - 1);
  return std::sqrt(x * x + y * y) <= edge;
}

void DrawPattern(engine::PixelBuffer& pixels, const BallArt::Look& look, float r) {
  using Pattern = BallArt::Pattern;
  int size = pixels.width();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float dx = x + 0.5f - r, dy = y + 0.5f - r;
      // Skin's body disc has radius r - 1, so stopping at r - 2 leaves a thin rim of body colour
      // around the pattern.
      if (dx * dx + dy * dy > (r - 2) * (r - 2)) continue;
      bool accent = false;
      switch (look.pattern) {
        case Pattern::Stripes:
          // Five bands cross the ball and the second and fourth take the accent: with r = 20 a
          // band is 8 pixels high, so dy + r = 10 falls in band 1.
          accent = static_cast<int>((dy + r) / (r * 0.4f)) % 2 == 1;
          break;
        case Pattern::Split:
          accent = dx > dy;
          break;
        case Pattern::Star:
          accent = InsideStar(dx, dy, r * 0.7f, r * 0.3f);
          break;
        default:
          break;
      }
      if (accent) pixels.Set(x, y, look.accent);
    }
  }
  // These patterns are whole shapes laid over the body; the pixel loop above sets nothing for
  // them.
  if (look.pattern == Pattern::Dots) {
    for (int i = 0; i < 6; ++i) {
      float a = static_cast<float>(i) * 1.0471976f;
      engine::PixelPainter::FillCircle(pixels,
                                       {r + std::cos(a) * r * 0.55f, r + std::sin(a) * r * 0.55f},
                                       r * 0.15f, look.accent);
    }
  } else if (look.pattern == Pattern::Ring) {
    engine::PixelPainter::Ring(pixels, {r, r}, r * 0.7f, r * 0.2f, look.accent);
  } else if (look.pattern == Pattern::Eyes) {
    engine::PixelPainter::FillCircle(pixels, {r * 0.65f, r * 0.85f}, r * 0.22f, look.accent);
    engine::PixelPainter::FillCircle(pixels, {r * 1.35f, r * 0.85f}, r * 0.22f, look.accent);
    engine::PixelPainter::FillCircle(pixels, {r * 0.7f, r * 0.88f}, r * 0.1f, {0, 0, 0, 1});
    engine::PixelPainter::FillCircle(pixels, {r * 1.4f, r * 0.88f}, r * 0.1f, {0, 0, 0, 1});
  }
}

}  // namespace

// Painted when first drawn: the first screen shows one skin of the catalogue.
engine::Sprite BallArt::Skin(const Look& look, int size) {
  // Look and size are captured by value because the closure can run after this call has returned.
  return engine::Sprite(engine::Texture::Deferred(size, size, [look, size] {
    float r = static_cast<float>(size) * 0.5f;
    engine::PixelBuffer pixels(size, size);
    engine::PixelPainter::FillCircle(pixels, {r, r}, r - 1, look.body);
    DrawPattern(pixels, look, r);
    engine::PixelPainter::FillCircle(pixels, {r * 0.7f, r * 0.65f}, r * 0.22f, {1, 1, 1, 0.45f});
    return pixels;
  }));
}

}  // namespace game
