/*
 * Keeps the camera ahead of a target supplied by the getPlayer callback. OnStart jumps straight to
 * the target, then OnAfterFrame eases toward a goal that is recomputed every live frame. Both call
 * FitView before Clamp, because the bounds Clamp uses come from the extents FitView stores.
 */
#include "game/world/camera_follow.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/instance_lookup.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/flow/game_manager.h"
#include "game/world/block_chunk.h"
#include "game/world/camera_fit.h"
#include "game/world/smooth_damp.h"

namespace game {

engine::StaticValue<engine::Ref<CameraFollow>> CameraFollow::_instance{nullptr};

CameraFollow* CameraFollow::instance() {
  return engine::FindInstance(_instance);
}

void CameraFollow::OnStart() {
  cam = engine::Camera::Main(scene());
  if (!cam) return;
  FitView();
  engine::GameObject* target = getPlayer ? getPlayer() : nullptr;
  if (!target) return;
  engine::Vec3 at = target->transform().position();
  at.z = cam->transform().position().z;
  cam->transform().setPosition(Clamp(at));
}

bool CameraFollow::FitView() {
  float aspect = cam->aspect();
  // Both fields start at 0, so the first call with a real camera shape gets past this test and
  // fills in the bounds.
  if (aspect == fitted_aspect_ && cam->orthographicSize == _camVertExtent) return false;
  fitted_aspect_ = aspect;
  engine::Vec2 boxMin = CameraFit::VISIBLE_SIZE * -0.5f;
  engine::Vec2 boxMax = CameraFit::VISIBLE_SIZE * 0.5f;
  _camVertExtent = cam->orthographicSize;
  _camHorzExtent = aspect * _camVertExtent;
  // With half height 320 and aspect 1.5, the half width is 480 and the left bound -480 + 480 = 0.
  // The bottom and top bounds both come to 0 as well, which pins the camera's y.
  _leftBound = boxMin.x + _camHorzExtent;
  _rightBound = std::numeric_limits<float>::max();
  _bottomBound = boxMin.y + _camVertExtent;
  _topBound = boxMax.y - _camVertExtent;
  return true;
}

// std::clamp needs low <= high, so the half height must not exceed 320, half the design height.
engine::Vec3 CameraFollow::Clamp(engine::Vec3 goal) const {
  return {std::clamp(goal.x, _leftBound, _rightBound), std::clamp(goal.y, _bottomBound, _topBound),
          goal.z};
}

void CameraFollow::OnAfterFrame() {
  if (!cam) return;
  // Taken before FitView replaces the extent; afterwards the old left edge could no longer be
  // worked out.
  float leftEdge = cam->transform().position().x - _camHorzExtent;
  float oldExtent = _camHorzExtent;
  if (FitView()) {
    engine::Vec3 here = cam->transform().position();
    cam->transform().setPosition(Clamp({leftEdge + _camHorzExtent, here.y, here.z}));
    // A wider view reaches columns the chunks have not built yet: they build a column a frame.
    if (_camHorzExtent > oldExtent) {
      for (BlockChunk* chunk : scene().FindObjectsOfType<BlockChunk>()) chunk->fastCreation = true;
    }
  }
  GameManager* manager = GameManager::instance();
  bool live =
      manager && manager->flagEnabled && manager->flagReady && scene().clock().timeScale() > 0;
  if (!live || !getPlayer) return;
  engine::GameObject* target = getPlayer();
  if (!target) return;
  engine::Vec3 here = cam->transform().position();
  engine::Vec3 at = target->transform().position();
  // At speed 8 the lead is 18.75, so the goal stays ahead and the camera creeps on even when the
  // target stands still or falls behind.
  float goalX = at.x - here.x < Lead() ? here.x + Lead() : at.x;
  p = Clamp({goalX, at.y, transform().position().z});
  cam->transform().setPosition(
      SmoothDamp::Step(here, p, velocity, kSmoothTime, scene().clock().deltaTime()));
}

void CameraFollow::OnDisable() {
  getPlayer = nullptr;
}

}  // namespace game
