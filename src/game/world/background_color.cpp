/*
 * Picks a random colour at creation and, outside play, fades to a new pick after random waits
 * between minRate and maxRate. The clock in myTime stands still while inGame is set.
 */
#include "game/world/background_color.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"

namespace game {

engine::Color BackgroundColor::PickColor() {
  // An empty list keeps the present colour; otherwise a pick may repeat it.
  if (colors.empty()) return sr->color;
  return colors[scene().random().Range(0, static_cast<int>(colors.size()))];
}

void BackgroundColor::OnCreate() {
  sr = gameObject().GetComponent<engine::SpriteRenderer>();
  fireRate = scene().random().Range(minRate, maxRate);
  lastFire = 0;
  sr->color = PickColor();
}

void BackgroundColor::OnFrame() {
  if (inGame) return;
  myTime += scene().clock().deltaTime();
  if (myTime - lastFire < fireRate) return;
  engine::SpriteRenderer* sprite = sr;
  scene().Service<engine::TweenManager>().To<engine::Color>(
      sprite, [sprite] { return sprite->color; }, [sprite](engine::Color c) { sprite->color = c; },
      PickColor(), kChangeSeconds);
  // The wait counts from the start of the fade, so the one-second change is part of it.
  lastFire = myTime;
  fireRate = scene().random().Range(minRate, maxRate);
}

}  // namespace game
