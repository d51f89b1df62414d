#include "game/assets/ball_art.h"

#include "engine/render/pixel_painter.h"
#include "game/balls/hero.h"

namespace game {

engine::Sprite BallArt::Body() {
  int size = static_cast<int>(Hero::SIZE.x);
  float r = Hero::SIZE.x * 0.5f;
  engine::PixelBuffer pixels(size, size);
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

}  // namespace game
