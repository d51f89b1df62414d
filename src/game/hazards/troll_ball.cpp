/*
 * Each frame removes the ball once it is wholly behind the view, then holds it still or lets it
 * fall, depending on the freeze. A gravity scale of 0 doubles as the mark of a held ball, so the
 * original scale is kept from start. Hits are counted per object and reported as a running total.
 */
#include "game/hazards/troll_ball.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/hazards/time_manager.h"
#include "game/services/game_center_manager.h"
#include "game/world/camera_follow.h"

namespace game {

bool TrollBall::Frozen() {
  TimeManager* clock = TimeManager::instance();
  return clock && clock->enemyTimeScale() == 0;
}

void TrollBall::OnStart() {
  body = gameObject().GetComponent<engine::Rigidbody2D>();
  // Read before a freeze can zero it, or a thaw would restore 0.
  if (body) gravitity = body->gravityScale();
}

// After a thaw the ball falls again from rest; its speed before the freeze is lost.
void TrollBall::OnFrame() {
  LeaveWhenBehind();
  if (!body) return;
  if (Frozen()) {
    if (body->gravityScale() != 0) body->setGravityScale(0);
    // Repeated on each frozen frame, as a collision could set the ball moving again.
    body->setVelocity({0, 0});
  } else if (body->gravityScale() == 0) {
    body->setGravityScale(gravitity);
  }
}

void TrollBall::LeaveWhenBehind() {
  CameraFollow* follow = CameraFollow::instance();
  if (!follow) return;
  float camX = follow->transform().position().x;
  // With a half width of 240, a ball at x 0 goes once the camera passes 260.
  if (transform().position().x + SIZE.x * 0.5f + follow->camHorzExtent() < camX) {
    scene().Destroy(gameObject());
  }
}

void TrollBall::OnCollisionEntry(const engine::Collision& collision) {
  if (!collision.other || !collision.other->CompareTag("Hero") || Frozen()) return;
  ++c_hits;
  if (GameCenterManager* services = GameCenterManager::instance()) {
    services->GC_ReportAchievementHitBall(c_hits);
  }
}

}  // namespace game
