/*
 * Sets the main camera's half height once, on creation: 640 * 0.5 = 320 world units.
 */
#include "game/world/camera_fit.h"

#include "engine/render/camera.h"

namespace game {

void CameraFit::OnCreate() {
  if (engine::Camera* cam = engine::Camera::Main(scene())) {
    cam->orthographicSize = VISIBLE_SIZE.y * 0.5f;
  }
}

}  // namespace game
