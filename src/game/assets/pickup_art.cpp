#include "game/assets/pickup_art.h"

#include "engine/render/pixel_painter.h"
#include "game/assets/shape_painter.h"

namespace game {

namespace {
using engine::Color;
using engine::PixelBuffer;
using engine::PixelPainter;
using Type = Powerup::TypePowerup;

Color Tint(Type type) {
  switch (type) {
    case Type::Magnet:
      return {0.9f, 0.2f, 0.2f, 1};
    case Type::Shield:
      return {0.25f, 0.55f, 1, 1};
    case Type::Freeze:
      return {0.55f, 0.95f, 1, 1};
    case Type::Song:
      return {0.7f, 0.35f, 0.95f, 1};
    case Type::Skin:
      return {1, 0.8f, 0.15f, 1};
  }
  return Color::White();
}

// A white sign in the middle of the 48-pixel disc.
void Sign(PixelBuffer& pixels, Type type) {
  const Color white = Color::White();
  switch (type) {
    case Type::Magnet:
      PixelPainter::Ring(pixels, {24, 22}, 11, 5, white);
      PixelPainter::FillRoundedRect(pixels, 10, 10, 28, 12, 0, Tint(type));
      PixelPainter::FillRoundedRect(pixels, 13, 18, 5, 6, 0, white);
      PixelPainter::FillRoundedRect(pixels, 30, 18, 5, 6, 0, white);
      break;
    case Type::Shield:
      PixelPainter::Ring(pixels, {24, 24}, 13, 4, white);
      break;
    case Type::Freeze:
      ShapePainter::Segment(pixels, {24, 10}, {24, 38}, 3, white);
      ShapePainter::Segment(pixels, {12, 17}, {36, 31}, 3, white);
      ShapePainter::Segment(pixels, {12, 31}, {36, 17}, 3, white);
      break;
    case Type::Song:
      PixelPainter::FillCircle(pixels, {20, 31}, 5, white);
      PixelPainter::FillRoundedRect(pixels, 23, 12, 3, 20, 0, white);
      PixelPainter::FillRoundedRect(pixels, 23, 12, 9, 4, 1, white);
      break;
    case Type::Skin:
      ShapePainter::FillTriangle(pixels, {24, 10}, {13, 34}, {35, 34}, white);
      ShapePainter::FillTriangle(pixels, {24, 38}, {13, 18}, {35, 18}, white);
      break;
  }
}
}  // namespace

engine::Sprite PickupArt::Powerup(Type type) {
  PixelBuffer pixels(48, 48);
  PixelPainter::FillCircle(pixels, {24, 24}, kPowerupRadius - 1, Tint(type));
  PixelPainter::Ring(pixels, {24, 24}, kPowerupRadius - 1, 2, Color::White().WithAlpha(0.8f));
  Sign(pixels, type);
  return engine::Sprite(engine::Texture::Create(std::move(pixels)));
}

engine::Sprite PickupArt::GotOne() {
  PixelBuffer pixels(44, 32);
  const Color gold{1, 0.9f, 0.3f, 1};
  PixelPainter::FillRoundedRect(pixels, 2, 13, 20, 6, 2, gold);
  PixelPainter::FillRoundedRect(pixels, 9, 6, 6, 20, 2, gold);
  PixelPainter::FillRoundedRect(pixels, 30, 2, 7, 28, 2, gold);
  ShapePainter::FillTriangle(pixels, {30, 2}, {30, 10}, {24, 9}, gold);
  return engine::Sprite(engine::Texture::Create(std::move(pixels)));
}

std::shared_ptr<engine::Texture> PickupArt::Arrow() {
  PixelBuffer pixels(64, 64);
  const Color white = Color::White();
  ShapePainter::Segment(pixels, {8, 12}, {30, 32}, 8, white);
  ShapePainter::Segment(pixels, {8, 52}, {30, 32}, 8, white);
  ShapePainter::Segment(pixels, {30, 12}, {52, 32}, 8, white);
  ShapePainter::Segment(pixels, {30, 52}, {52, 32}, 8, white);
  return engine::Texture::Create(std::move(pixels));
}

}  // namespace game
