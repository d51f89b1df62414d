/*
 * Assembles the scene by running one builder after another. The order matters because some
 * builders search for objects or templates that earlier ones created.
 */
#include "game/scene/game_scene.h"

#include "game/scene/audio_objects.h"
#include "game/scene/backdrop_objects.h"
#include "game/scene/ball_objects.h"
#include "game/scene/beat_objects.h"
#include "game/scene/camera_rig.h"
#include "game/scene/cave_objects.h"
#include "game/scene/flow_objects.h"
#include "game/scene/game_over_objects.h"
#include "game/scene/hazard_objects.h"
#include "game/scene/hud_objects.h"
#include "game/scene/picker_objects.h"
#include "game/scene/pickup_objects.h"
#include "game/scene/scene_layers.h"
#include "game/scene/screen_objects.h"
#include "game/scene/service_objects.h"
#include "game/scene/ticle_objects.h"
#include "game/scene/world_objects.h"

namespace game {

void GameScene::Build(engine::Scene& scene) {
  SceneLayers::Build(scene);
  CameraRig::Build(scene);
  AudioObjects::Build(scene);
  BeatObjects::Build(scene);
  // Brings the GuiManager that HudObjects needs and the ObjectPool that CaveObjects fills, so it
  // stays ahead of both.
  FlowObjects::Build(scene);
  HudObjects::Build(scene);
  ScreenObjects::Build(scene);
  GameOverObjects::Build(scene);
  PickerObjects::Build(scene);
  WorldObjects::Build(scene);
  // Registers "LaserBullet" and "SpiklePath", which the hazard recipes find by name, before the
  // cave pieces are registered.
  HazardObjects::Build(scene);
  PickupObjects::Build(scene);
  CaveObjects::Build(scene);
  BackdropObjects::Build(scene);
  TicleObjects::Build(scene);
  BallObjects::Build(scene);
  ServiceObjects::Build(scene);
}

}  // namespace game
