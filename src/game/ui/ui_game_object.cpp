/*
 * Moves the object to the main camera on every activation, then fades the sprites below it from
 * clear to opaque over 0.3 seconds. Disabled sprite renderers are passed over and keep their
 * alpha.
 */
#include "game/ui/ui_game_object.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/render_tweens.h"

namespace game {

void UiGameObject::OnEnable() {
  if (engine::Camera* camera = engine::Camera::Main(scene())) {
    transform().setPosition(camera->transform().position());
  }
  auto* tweens = scene().TryService<engine::TweenManager>();
  for (auto* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
    if (!sprite->enabled()) continue;
    sprite->color.a = 0;
    if (tweens) engine::TweenFade(*tweens, *sprite, 1, 0.3f).SetEase(engine::Ease::OutCubic);
  }
}

}  // namespace game
