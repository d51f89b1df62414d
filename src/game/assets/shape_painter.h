#pragma once
// Shapes the game's art needs beyond the engine's painter: filled triangles and thick segments.
#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/pixel_buffer.h"

namespace game {

class ShapePainter {
 public:
  // Pixel coordinates from the top-left; pixels whose centre lies inside are painted.
  static void FillTriangle(engine::PixelBuffer& buffer, engine::Vec2 a, engine::Vec2 b,
                           engine::Vec2 c, engine::Color color);
  static void Segment(engine::PixelBuffer& buffer, engine::Vec2 a, engine::Vec2 b, float width,
                      engine::Color color);
};

}  // namespace game
