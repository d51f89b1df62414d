#pragma once
// The map from an object's local units to output pixels: its world transform followed by the
// camera's view, as one affine map worked out once per draw.
#include "engine/core/transform.h"
#include "engine/core/vec2.h"
#include "engine/render/camera.h"

namespace engine {

class WorldToScreen {
 public:
  // Local space of `transform`.
  WorldToScreen(const Transform& transform, const Camera& camera);
  // World space.
  explicit WorldToScreen(const Camera& camera);

  Vec2 operator()(Vec2 local) const { return origin_ + x_ * local.x + y_ * local.y; }
  void MirrorX() { x_ = -x_; }
  void MirrorY() { y_ = -y_; }

 private:
  Vec2 origin_;
  Vec2 x_;
  Vec2 y_;
};

}  // namespace engine
