#include "engine/render/world_to_screen.h"

namespace engine {

WorldToScreen::WorldToScreen(const Transform& transform, const Camera& camera) {
  origin_ = camera.WorldToScreenPoint(transform.TransformPoint({0, 0}));
  x_ = camera.WorldToScreenPoint(transform.TransformPoint({1, 0})) - origin_;
  y_ = camera.WorldToScreenPoint(transform.TransformPoint({0, 1})) - origin_;
}

WorldToScreen::WorldToScreen(const Camera& camera) {
  origin_ = camera.WorldToScreenPoint({0, 0});
  x_ = camera.WorldToScreenPoint({1, 0}) - origin_;
  y_ = camera.WorldToScreenPoint({0, 1}) - origin_;
}

}  // namespace engine
