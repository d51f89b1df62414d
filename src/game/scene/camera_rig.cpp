#include "game/scene/camera_rig.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/assets/cave_art.h"
#include "game/assets/world_palette.h"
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

// A sheet wider than any screen, lit in its middle and tinted by BackgroundColor.
void CameraRig::AddBackdrop(engine::GameObject& camera) {
  engine::GameObject& backdrop = camera.scene().CreateObject("Backdrop", &camera);
  backdrop.transform().setLocalPosition({0, 0, 20});
  auto& sprite = backdrop.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = CaveArt::Sky();
  sprite.sortingLayerName = "Background";
  sprite.sortingOrder = -100;
  // 16000 units: a view of 25 widths to one height is still covered.
  backdrop.transform().setLocalScale({4000, 11, 1});
  auto& tint = backdrop.AddComponent<BackgroundColor>();
  tint.colors = {WorldPalette::kSkyTeal, WorldPalette::kSkyIndigo, WorldPalette::kSkyPlum,
                 WorldPalette::kSkyDusk};
}

}  // namespace game
