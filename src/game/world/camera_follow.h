#pragma once
// Moves the camera after the followed ball, always a little ahead, within the level's bounds.
// Publishes the half extents that every other part uses to tell what is behind the view. They
// follow the window: when its shape changes, the view keeps its left edge (where the cave behind
// is already gone) and grows or shrinks on the right.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"
#include "engine/core/vec3.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class CameraFollow : public engine::Component {
 public:
  // The object to follow, or null.
  using GetPlayer = std::function<engine::GameObject*()>;

  static CameraFollow* instance();

  float camVertExtent() const { return _camVertExtent; }
  float camHorzExtent() const { return _camHorzExtent; }
  float leftBound() const { return _leftBound; }
  float rightBound() const { return _rightBound; }
  float bottomBound() const { return _bottomBound; }
  float topBound() const { return _topBound; }
  // Where this frame's follow aims.
  engine::Vec3 goal() const { return p; }

  void OnStart() override;
  void OnAfterFrame() override;
  void OnDisable() override;

  GetPlayer getPlayer;
  // Divisor of the minimum lead: the goal stays at least 150 / speed ahead of the camera.
  float speed = 8;

 private:
  static constexpr float kSmoothTime = 0.15f;
  static engine::StaticValue<engine::Ref<CameraFollow>> _instance;

  float Lead() const { return 150 / speed; }
  engine::Vec3 Clamp(engine::Vec3 goal) const;
  // Extents and bounds from the camera's shape; false when they stand as they were.
  bool FitView();

  engine::Camera* cam = nullptr;
  float _camVertExtent = 0;
  float _camHorzExtent = 0;
  float _leftBound = 0;
  float _rightBound = 0;
  float _bottomBound = 0;
  float _topBound = 0;
  float fitted_aspect_ = 0;
  engine::Vec3 p;
  engine::Vec3 velocity;
};

}  // namespace game
