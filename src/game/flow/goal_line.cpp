/*
 * Numbers each gate from a shared counter as it is created, and destroys the gate once it lies
 * wholly behind the left edge of the view.
 */
#include "game/flow/goal_line.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/world/camera_follow.h"

namespace game {

engine::StaticValue<int> GoalLine::LAST_MARK{0};

void GoalLine::OnCreate() {
  mark = LAST_MARK;
  LAST_MARK = mark + 1;
}

void GoalLine::OnFrame() {
  CameraFollow* follow = CameraFollow::instance();
  engine::Camera* cam = engine::Camera::Main(scene());
  // Half the strip is 25 wide, so with a half view of 240 a gate at x 0 goes once the camera
  // passes 265.
  if (follow && cam &&
      transform().position().x + SIZE.x * 0.5f + follow->camHorzExtent() <
          cam->transform().position().x) {
    isDead = true;
  }
  if (isDead) scene().Destroy(gameObject());
}

}  // namespace game
