/*
 * Colours come in as floats, are stored as bytes and are read back as floats, so a channel can
 * come back up to half a step of 1/255 off. Blend reads through Get and writes through Set, which
 * both test the bounds, while Fill writes the byte array directly.
 */
#include "engine/render/pixel_buffer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Clamping first keeps values beyond 0 to 1 from wrapping in the cast; 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

PixelBuffer::PixelBuffer(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(static_cast<std::size_t>(width_) * height_ * 4) {
  Fill(fill);
}

Color PixelBuffer::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void PixelBuffer::Set(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

void PixelBuffer::Blend(int x, int y, Color color, float coverage) {
  float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  Color under = Get(x, y);
  // Straight alpha needs the mix divided by the combined alpha: half-covering red over opaque blue
  // gives outA 1 and (0.5, 0, 0.5).
  float outA = a + under.a * (1 - a);
  if (outA <= 0) return;
  auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1 - a)) / outA; };
  Set(x, y, {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outA});
}

void PixelBuffer::Fill(Color color) {
  const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (std::size_t i = 0; i < bytes_.size(); i += 4) std::copy(rgba, rgba + 4, &bytes_[i]);
}

}  // namespace engine
