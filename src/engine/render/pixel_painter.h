#pragma once
// Shapes drawn into pixel buffers for the game's procedural art. Coordinates are pixels with
// the origin at the buffer's top-left corner; edges are antialiased over one pixel.
#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/core/vec2.h"
#include "engine/render/pixel_buffer.h"

namespace engine {

class PixelPainter {
 public:
  static void FillCircle(PixelBuffer& buffer, Vec2 center, float radius, Color color);
  static void Ring(PixelBuffer& buffer, Vec2 center, float outerRadius, float thickness,
                   Color color);
  static void FillRoundedRect(PixelBuffer& buffer, float x, float y, float w, float h,
                              float cornerRadius, Color color);
  // Top row `top`, bottom row `bottom`, blended over what is there.
  static void VerticalGradient(PixelBuffer& buffer, Color top, Color bottom);
  // A soft disc whose alpha falls from the centre to the rim (particles, glows).
  static void RadialGlow(PixelBuffer& buffer, Color color);
  // Brightens or darkens each opaque pixel by up to `amount`, drawn from `random`.
  static void Noise(PixelBuffer& buffer, Random& random, float amount);
};

}  // namespace engine
