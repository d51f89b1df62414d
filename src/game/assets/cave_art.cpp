#include "game/assets/cave_art.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/pixel_painter.h"

namespace game {

namespace {
constexpr engine::Color kRock{0.3f, 0.27f, 0.33f, 1};
constexpr engine::Color kRockEdge{0.42f, 0.38f, 0.45f, 1};

void FillTriangle(engine::PixelBuffer& pixels, float baseHalf, float height, engine::Color c) {
  int w = pixels.width();
  int bottom = pixels.height() - 1;
  for (int y = 0; y < static_cast<int>(height); ++y) {
    float half = baseHalf * (1 - static_cast<float>(y) / height);
    for (int x = 0; x < w; ++x) {
      float dx = std::fabs(static_cast<float>(x) + 0.5f - w * 0.5f);
      if (dx <= half) pixels.Set(x, bottom - y, c);
    }
  }
}
}  // namespace

engine::Sprite CaveArt::Rock(int cell) {
  engine::PixelBuffer pixels(cell, cell, kRock);
  engine::Random random(11);  // its own generator: art never moves the game's draws
  engine::PixelPainter::Noise(pixels, random, 0.08f);
  for (int i = 0; i < cell; ++i) {
    pixels.Blend(i, 0, kRockEdge, 0.5f);
    pixels.Blend(0, i, kRockEdge, 0.3f);
  }
  return engine::Sprite(engine::Texture::Create(std::move(pixels)));
}

engine::Sprite CaveArt::Spike(int cell, bool rare) {
  engine::PixelBuffer pixels(cell, cell);
  float height = cell * (rare ? 0.85f : 0.6f);
  engine::Color tip =
      rare ? engine::Color{0.55f, 0.85f, 0.95f, 1} : engine::Color{0.8f, 0.8f, 0.84f, 1};
  FillTriangle(pixels, cell * 0.22f, height, tip);
  return engine::Sprite(engine::Texture::Create(std::move(pixels)));
}

engine::Sprite CaveArt::FarRock(int width, int height) {
  engine::PixelBuffer pixels(width, height);
  engine::Random random(23);
  engine::Color far{0.08f, 0.08f, 0.11f, 0.7f};
  float top = height * 0.22f;
  float bottom = height * 0.22f;
  for (int x = 0; x < width; ++x) {
    top = std::clamp(top + random.Range(-2.0f, 2.0f), height * 0.1f, height * 0.35f);
    bottom = std::clamp(bottom + random.Range(-2.0f, 2.0f), height * 0.1f, height * 0.35f);
    for (int y = 0; y < static_cast<int>(top); ++y) pixels.Set(x, y, far);
    for (int y = height - static_cast<int>(bottom); y < height; ++y) pixels.Set(x, y, far);
  }
  return engine::Sprite(engine::Texture::Create(std::move(pixels)));
}

std::vector<engine::Sprite> CaveArt::TicleSkins(int size) {
  std::vector<engine::Sprite> skins;
  float r = size * 0.5f;
  for (engine::Color c : {engine::Color{1, 0.85f, 0.3f, 1}, engine::Color{0.45f, 0.95f, 0.6f, 1},
                          engine::Color{0.95f, 0.45f, 0.75f, 1}}) {
    engine::PixelBuffer pixels(size, size);
    engine::PixelPainter::FillCircle(pixels, {r, r}, r - 1, c);
    engine::PixelPainter::FillCircle(pixels, {r * 0.7f, r * 0.7f}, r * 0.3f, {1, 1, 1, 0.7f});
    skins.push_back(engine::Sprite(engine::Texture::Create(std::move(pixels))));
  }
  return skins;
}

engine::Sprite CaveArt::GoalBand(int width, int height) {
  engine::PixelBuffer pixels(width, height);
  for (int y = 0; y < height; y += 8) {
    for (int dy = 0; dy < 4 && y + dy < height; ++dy) {
      for (int x = width / 2 - 1; x <= width / 2 + 1; ++x) pixels.Set(x, y + dy, {1, 1, 1, 0.35f});
    }
  }
  return engine::Sprite(engine::Texture::Create(std::move(pixels)));
}

}  // namespace game
