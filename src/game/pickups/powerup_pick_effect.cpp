/*
 * Starts two one-second tweens together, scale towards 15 and line colour from black to clear, and
 * lets the end of the colour tween destroy the object. Without a line renderer only the scaling
 * runs, and nothing here calls Die.
 */
#include "game/pickups/powerup_pick_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void PowerupPickEffect::OnStart() {
  auto& tweens = scene().Service<engine::TweenManager>();
  engine::TweenScale(tweens, transform(), {15, 15, 1}, 1).SetEase(engine::Ease::OutCubic);
  auto* line = gameObject().GetComponent<engine::LineRenderer>();
  if (!line) return;
  engine::TweenLineColors(tweens, *line, engine::Color::Black(), engine::Color::Clear(), 1)
      .SetEase(engine::Ease::OutCubic)
      .OnComplete([this] { Die(); });
}

void PowerupPickEffect::Die() {
  scene().Destroy(gameObject());
}

}  // namespace game
