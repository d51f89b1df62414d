#include "game/scene/camera_rig.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/pixel_buffer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/world/background_color.h"
#include "game/world/camera_fit.h"
#include "game/world/camera_follow.h"

namespace game {

void CameraRig::Build(engine::Scene& scene) {
  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<CameraFit>();
  camera.AddComponent<CameraFollow>();
  AddBackdrop(camera);
}

// A plain sheet wider than any screen, tinted by BackgroundColor.
void CameraRig::AddBackdrop(engine::GameObject& camera) {
  engine::GameObject& backdrop = camera.scene().CreateObject("Backdrop", &camera);
  backdrop.transform().setLocalPosition({0, 0, 20});
  auto& sprite = backdrop.AddComponent<engine::SpriteRenderer>();
  sprite.sprite =
      engine::Sprite(engine::Texture::Create(engine::PixelBuffer(4, 4, engine::Color::White())));
  sprite.sortingLayerName = "Background";
  sprite.sortingOrder = -100;
  backdrop.transform().setLocalScale({400, 175, 1});
  auto& tint = backdrop.AddComponent<BackgroundColor>();
  tint.colors = {{0.12f, 0.14f, 0.2f, 1},
                 {0.16f, 0.12f, 0.2f, 1},
                 {0.1f, 0.17f, 0.18f, 1},
                 {0.18f, 0.15f, 0.12f, 1}};
}

}  // namespace game
