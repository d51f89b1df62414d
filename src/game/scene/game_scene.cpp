#include "game/scene/game_scene.h"

namespace game {

void GameScene::Build(engine::Scene& scene) {
  scene.CreateObject("Main Camera");
}

}  // namespace game
