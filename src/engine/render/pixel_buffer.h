#pragma once
// An RGBA image made in code (8 bits per channel, straight alpha, rows top to bottom): the
// source of every texture, since no image files are shipped.
#include <cstdint>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(int width, int height, Color fill = Color::Clear());

  int width() const { return width_; }
  int height() const { return height_; }
  // Bytes R, G, B, A per pixel, row after row from the top.
  const std::uint8_t* data() const { return bytes_.data(); }
  std::uint8_t* data() { return bytes_.data(); }
  int pitch() const { return width_ * 4; }

  Color Get(int x, int y) const;
  void Set(int x, int y, Color color);
  // Source-over blending of `color` weighted by `coverage` in [0, 1]; outside pixels are ignored.
  void Blend(int x, int y, Color color, float coverage = 1);
  void Fill(Color color);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
