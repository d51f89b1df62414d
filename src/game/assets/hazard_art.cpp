#include "game/assets/hazard_art.h"

#include <cmath>

#include "engine/render/pixel_painter.h"
#include "game/assets/shape_painter.h"

namespace game {

namespace {
using engine::Color;
using engine::PixelBuffer;
using engine::PixelPainter;
using engine::Vec2;

constexpr float kPi = 3.14159265f;
const Color kSteel{0.45f, 0.5f, 0.58f, 1};
const Color kDarkSteel{0.25f, 0.28f, 0.34f, 1};
const Color kLaser{1, 0.25f, 0.35f, 1};

engine::Sprite Whole(PixelBuffer pixels) {
  return engine::Sprite(engine::Texture::Create(std::move(pixels)));
}
}  // namespace

engine::Sprite HazardArt::TurretBase() {
  PixelBuffer pixels(static_cast<int>(kTurretWidth), 28);
  PixelPainter::FillRoundedRect(pixels, 0, 8, kTurretWidth, 20, 4, kDarkSteel);
  PixelPainter::FillCircle(pixels, {kTurretWidth * 0.5f, 12}, 12, kSteel);
  PixelPainter::FillCircle(pixels, {kTurretWidth * 0.5f, 12}, 4, kLaser);
  return Whole(std::move(pixels));
}

engine::Sprite HazardArt::Cannon() {
  int length = static_cast<int>(kCannonLength);
  PixelBuffer pixels(12, length);
  PixelPainter::FillRoundedRect(pixels, 1, 0, 10, kCannonLength, 3, kSteel);
  PixelPainter::FillRoundedRect(pixels, 3, 2, 6, 6, 2, kLaser);
  auto texture = engine::Texture::Create(std::move(pixels));
  return engine::Sprite(texture, {0, 0, 12, kCannonLength}, {0.5f, 0.1f});
}

engine::Sprite HazardArt::MultiTurret() {
  int size = static_cast<int>(kMultiRadius * 2 + 24);
  float c = static_cast<float>(size) * 0.5f;
  PixelBuffer pixels(size, size);
  ShapePainter::Segment(pixels, {c, 0}, {c, static_cast<float>(size)}, 10, kSteel);
  ShapePainter::Segment(pixels, {0, c}, {static_cast<float>(size), c}, 10, kSteel);
  PixelPainter::FillCircle(pixels, {c, c}, kMultiRadius, kDarkSteel);
  PixelPainter::Ring(pixels, {c, c}, kMultiRadius, 4, kSteel);
  PixelPainter::FillCircle(pixels, {c, c}, 8, kLaser);
  return Whole(std::move(pixels));
}

engine::Sprite HazardArt::Bullet() {
  PixelBuffer pixels(18, 12);
  PixelPainter::FillRoundedRect(pixels, 0, 1, 18, 10, 5, kLaser);
  PixelPainter::FillRoundedRect(pixels, 4, 4, 12, 4, 2, {1, 0.85f, 0.9f, 1});
  return Whole(std::move(pixels));
}

engine::Sprite HazardArt::SpikleBody() {
  int size = static_cast<int>(kSpikleRadius * 2 + 20);
  float c = static_cast<float>(size) * 0.5f;
  PixelBuffer pixels(size, size);
  const Color spike{0.85f, 0.85f, 0.9f, 1};
  for (int k = 0; k < 10; ++k) {
    float a = static_cast<float>(k) * 2 * kPi / 10;
    Vec2 dir{std::cos(a), std::sin(a)};
    Vec2 side{-dir.y * 6, dir.x * 6};
    Vec2 base = Vec2{c, c} + dir * (kSpikleRadius - 4);
    ShapePainter::FillTriangle(pixels, base + side, base - side, Vec2{c, c} + dir * (c - 1), spike);
  }
  PixelPainter::FillCircle(pixels, {c, c}, kSpikleRadius, {0.6f, 0.08f, 0.12f, 1});
  PixelPainter::FillCircle(pixels, {c - 7, c - 7}, 6, {1, 0.5f, 0.5f, 0.7f});
  return Whole(std::move(pixels));
}

std::shared_ptr<engine::Texture> HazardArt::TrackDash() {
  PixelBuffer pixels(10, 4);
  PixelPainter::FillRoundedRect(pixels, 0, 0, 6, 4, 1, {1, 1, 1, 0.55f});
  return engine::Texture::Create(std::move(pixels));
}

engine::Sprite HazardArt::Cross() {
  int size = static_cast<int>(kCrossArm);
  float c = kCrossArm * 0.5f;
  PixelBuffer pixels(size, size);
  const Color arm{0.95f, 0.55f, 0.1f, 1};
  PixelPainter::FillRoundedRect(pixels, 0, c - kCrossBar * 0.5f, kCrossArm, kCrossBar, 6, arm);
  PixelPainter::FillRoundedRect(pixels, c - kCrossBar * 0.5f, 0, kCrossBar, kCrossArm, 6, arm);
  PixelPainter::FillCircle(pixels, {c, c}, kCrossBar * 0.8f, {0.3f, 0.15f, 0.05f, 1});
  PixelPainter::FillCircle(pixels, {c, c}, 5, arm);
  return Whole(std::move(pixels));
}

engine::Sprite HazardArt::TrollBall() {
  PixelBuffer pixels(40, 40);
  PixelPainter::FillCircle(pixels, {20, 20}, 19, {0.45f, 0.85f, 0.2f, 1});
  PixelPainter::FillCircle(pixels, {14, 16}, 4, Color::White());
  PixelPainter::FillCircle(pixels, {26, 16}, 4, Color::White());
  PixelPainter::FillCircle(pixels, {14, 17}, 2, Color::Black());
  PixelPainter::FillCircle(pixels, {26, 17}, 2, Color::Black());
  PixelPainter::FillRoundedRect(pixels, 12, 26, 16, 4, 2, {0.15f, 0.35f, 0.05f, 1});
  return Whole(std::move(pixels));
}

engine::Sprite HazardArt::BlackHole() {
  int size = static_cast<int>(kBlackHoleRadius * 2);
  float c = kBlackHoleRadius;
  PixelBuffer pixels(size, size);
  PixelPainter::RadialGlow(pixels, {0.6f, 0.2f, 0.95f, 0.9f});
  PixelPainter::Ring(pixels, {c, c}, c * 0.55f, 5, {0.85f, 0.6f, 1, 0.9f});
  PixelPainter::FillCircle(pixels, {c, c}, c * 0.4f, {0.03f, 0, 0.08f, 1});
  return Whole(std::move(pixels));
}

}  // namespace game
