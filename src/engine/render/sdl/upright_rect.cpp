/*
 * Tells whether a quad is an upright rectangle by its two edges from corner 0, reporting leftward
 * or upward edges as flips.
 */
#include "engine/render/sdl/upright_rect.h"

#include <cmath>

namespace engine {

std::optional<UprightRect> UprightRect::Of(const Quad& q) {
  Vec2 across = q[1] - q[0];
  Vec2 down = q[3] - q[0];
  float w = std::abs(across.x);
  float h = std::abs(down.y);
  if (w <= 0 || h <= 0) return std::nullopt;
  Vec2 far = q[0] + across + down;
  // Slant is judged against edge length: 200 pixels across may drift 0.2 down.
  bool upright = std::abs(across.y) <= 1e-3f * w && std::abs(down.x) <= 1e-3f * h;
  if (!upright || std::abs(far.x - q[2].x) > 0.01f || std::abs(far.y - q[2].y) > 0.01f) {
    return std::nullopt;
  }
  return UprightRect{
      std::min(q[0].x, q[1].x), std::min(q[0].y, q[3].y), w, h, across.x < 0, down.y < 0};
}

}  // namespace engine
