#pragma once
// The canvas's units against output pixels: the canvas is always 640 units high and
// 640 × aspect wide, origin at the centre, y up; pixels run from the top-left, y down.
#include "engine/core/vec2.h"

namespace engine {

struct CanvasSpace {
  static constexpr float kHeight = 640;

  Vec2 pixels{960, 640};

  static CanvasSpace ForPixels(int width, int height) {
    return {
        {static_cast<float>(width > 0 ? width : 1), static_cast<float>(height > 0 ? height : 1)}};
  }
  float pixelsPerUnit() const { return pixels.y / kHeight; }
  Vec2 size() const { return {kHeight * pixels.x / pixels.y, kHeight}; }
  Vec2 ToPixels(Vec2 canvas) const {
    float k = pixelsPerUnit();
    return {pixels.x * 0.5f + canvas.x * k, pixels.y * 0.5f - canvas.y * k};
  }
  Vec2 FromPixels(Vec2 pixel) const {
    float k = pixelsPerUnit();
    return {(pixel.x - pixels.x * 0.5f) / k, (pixels.y * 0.5f - pixel.y) / k};
  }
};

}  // namespace engine
