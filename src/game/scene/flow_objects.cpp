/*
 * Creates the managers and service facades, each as a component on an object named after it, with
 * the catalogue built in between.
 */
#include "game/scene/flow_objects.h"

#include "game/assets/sounds/sound_effects.h"
#include "game/flow/game_manager.h"
#include "game/hazards/time_manager.h"
#include "game/scene/catalogue_objects.h"
#include "game/services/facebook_manager.h"
#include "game/services/game_center_manager.h"
#include "game/services/google_ads.h"
#include "game/ui/gui_manager.h"
#include "game/world/object_pool.h"

namespace game {

void FlowObjects::Build(engine::Scene& scene) {
  scene.CreateObject("GameManager").AddComponent<GameManager>().soundContinue =
      SoundEffects::Continue();
  scene.CreateObject("TimeManager").AddComponent<TimeManager>();
  // CaveObjects later searches for this pool to register its piece buffers; without it the pieces
  // get none.
  scene.CreateObject("ObjectPool").AddComponent<ObjectPool>();
  // HudObjects fills in this controller's art and sounds, so it must exist before the HUD is
  // built.
  scene.CreateObject("GuiManager").AddComponent<GuiManager>();
  CatalogueObjects::Build(scene);
  BuildServices(scene);
}

void FlowObjects::BuildServices(engine::Scene& scene) {
  scene.CreateObject("GameCenterManager").AddComponent<GameCenterManager>();
  scene.CreateObject("FacebookManager").AddComponent<FacebookManager>();
  scene.CreateObject("GoogleAds").AddComponent<GoogleAds>();
}

}  // namespace game
