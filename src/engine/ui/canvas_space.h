#pragma once
// The canvas's units against output pixels: the canvas is 640 units high and 640 × aspect wide,
// but never narrower than kMinWidth: a narrower output (a square window) fits that width and
// shows a taller canvas instead, so a layout made for 4:3 and wider is never cut at the sides.
// Origin at the centre, y up; pixels run from the top-left, y down.
#include <algorithm>

#include "engine/core/vec2.h"

namespace engine {

struct CanvasSpace {
  static constexpr float kHeight = 640;
  static constexpr float kMinWidth = 840;

  Vec2 pixels{960, 640};

  static CanvasSpace ForPixels(int width, int height) {
    return {
        {static_cast<float>(width > 0 ? width : 1), static_cast<float>(height > 0 ? height : 1)}};
  }
  float pixelsPerUnit() const { return std::min(pixels.y / kHeight, pixels.x / kMinWidth); }
  Vec2 size() const {
    float k = pixelsPerUnit();
    return {pixels.x / k, pixels.y / k};
  }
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
