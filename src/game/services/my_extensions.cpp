/*
 * Forwards scores to the game-center manager and links to the current scene's opener. Sending a
 * score needs a live manager and shuffling needs a current scene, while a link with no opener is
 * dropped.
 */
#include "game/services/my_extensions.h"

#include "engine/core/scene.h"
#include "engine/platform/link_opener.h"
#include "game/services/game_center_manager.h"

namespace game {

void MyExtensions::SendScore(int score) {
  GameCenterManager::instance()->GC_ReportHighScore(score);
}

void MyExtensions::SendAward(int /*id*/) {}

void MyExtensions::NavigateToUrl(std::string_view url) {
  engine::Scene* scene = engine::Scene::Current();
  if (engine::LinkOpener* links = scene ? scene->TryService<engine::LinkOpener>() : nullptr) {
    links->Open(url);
  }
}

engine::Random& MyExtensions::SceneRandom() {
  return engine::Scene::Current()->random();
}

}  // namespace game
