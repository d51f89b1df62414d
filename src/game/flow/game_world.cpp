#include "game/flow/game_world.h"

#include "engine/core/instance_lookup.h"
#include "game/flow/game_manager.h"

namespace game {

engine::StaticValue<engine::Ref<GameWorld>> GameWorld::_instance{nullptr};

GameWorld* GameWorld::instance() {
  return engine::FindInstance(_instance);
}

void GameWorld::AddScore() {
  if (GameManager* manager = GameManager::instance()) manager->score += 1;
}

}  // namespace game
