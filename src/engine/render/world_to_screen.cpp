/*
 * Sends an origin and two axis points through the camera in one batch, then keeps the image of the
 * first and the differences to the other two, which is all an affine map needs.
 */
#include "engine/render/world_to_screen.h"

namespace engine {

WorldToScreen::WorldToScreen(const Transform& transform, const Camera& camera) {
  std::array<Vec2, 3> axes = transform.TransformAxes();
  camera.WorldToScreenPoints(axes);
  origin_ = axes[0];
  x_ = axes[1] - origin_;
  y_ = axes[2] - origin_;
}

WorldToScreen::WorldToScreen(const Camera& camera) {
  std::array<Vec2, 3> axes{Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}};
  camera.WorldToScreenPoints(axes);
  origin_ = axes[0];
  x_ = axes[1] - origin_;
  y_ = axes[2] - origin_;
}

}  // namespace engine
