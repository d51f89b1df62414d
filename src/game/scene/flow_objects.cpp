#include "game/scene/flow_objects.h"

#include "game/collections/skins_manager.h"
#include "game/collections/songs_manager.h"
#include "game/flow/game_manager.h"
#include "game/hazards/time_manager.h"
#include "game/services/facebook_manager.h"
#include "game/services/game_center_manager.h"
#include "game/services/google_ads.h"
#include "game/ui/gui_manager.h"
#include "game/world/object_pool.h"

namespace game {

void FlowObjects::Build(engine::Scene& scene) {
  scene.CreateObject("GameManager").AddComponent<GameManager>();
  scene.CreateObject("TimeManager").AddComponent<TimeManager>();
  scene.CreateObject("ObjectPool").AddComponent<ObjectPool>();
  scene.CreateObject("GuiManager").AddComponent<GuiManager>();
  BuildCatalogues(scene);
  BuildServices(scene);
}

void FlowObjects::BuildCatalogues(engine::Scene& scene) {
  SkinsManager::SkinDTO skin;
  skin.name = "default";
  skin.unlocked = true;
  scene.CreateObject("SkinsManager").AddComponent<SkinsManager>().skins.push_back(skin);
  SongsManager::SongDTO song;
  song.name = "default";
  song.title = "Default";
  song.unlocked = true;
  scene.CreateObject("SongsManager").AddComponent<SongsManager>().songs.push_back(song);
}

void FlowObjects::BuildServices(engine::Scene& scene) {
  scene.CreateObject("GameCenterManager").AddComponent<GameCenterManager>();
  scene.CreateObject("FacebookManager").AddComponent<FacebookManager>();
  scene.CreateObject("GoogleAds").AddComponent<GoogleAds>();
}

}  // namespace game
