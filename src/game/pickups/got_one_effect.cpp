/*
 * Lifts the score sprite for one second, fades it over the second half of the rise, then destroys
 * the sprite's object.
 */
#include "game/pickups/got_one_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/transform_tweens.h"

namespace game {

void GotOneEffect::OnStart() {
  auto& tweens = scene().Service<engine::TweenManager>();
  float y = transform().position().y;
  engine::TweenMoveY(tweens, transform(), y + kRise, 1).SetEase(engine::Ease::OutCubic);
  auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
  if (!sprite) return;
  // Delay and fade add up to the length of the rise, so the removal does not cut the movement
  // short.
  engine::TweenFade(tweens, *sprite, 0, 0.5f)
      .SetDelay(0.5f)
      .SetEase(engine::Ease::OutCubic)
      .OnComplete([sprite] { sprite->scene().Destroy(sprite->gameObject()); });
}

}  // namespace game
