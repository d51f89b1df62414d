#include "game/scene/game_scene.h"

#include "game/scene/audio_objects.h"
#include "game/scene/flow_objects.h"
#include "game/scene/scene_layers.h"

namespace game {

void GameScene::Build(engine::Scene& scene) {
  SceneLayers::Build(scene);
  scene.CreateObject("Main Camera");
  AudioObjects::Build(scene);
  FlowObjects::Build(scene);
}

}  // namespace game
