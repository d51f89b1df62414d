/*
 * Starts a growth tween and a colour fade of equal length, and lets the end of the fade destroy
 * the object.
 */
#include "game/hazards/laser_bullet_hit.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void LaserBulletHit::OnStart() {
  auto& tweens = scene().Service<engine::TweenManager>();
  engine::TweenScale(tweens, transform(), {5, 5, 1}, 0.5f).SetEase(engine::Ease::OutCubic);
  auto* line = gameObject().GetComponent<engine::LineRenderer>();
  if (!line) return;
  // Destruction hangs on this tween, so its 0.5 seconds set the flash's life; shortening it would
  // cut the growth off.
  engine::TweenLineColors(tweens, *line, engine::Color::Black(), engine::Color::Clear(), 0.5f)
      .SetEase(engine::Ease::OutCubic)
      .OnComplete([this] { scene().Destroy(gameObject()); });
}

}  // namespace game
