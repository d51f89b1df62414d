#include "game/services/game_center_manager.h"

#include "engine/core/persistent_instance.h"

namespace game {

engine::StaticValue<engine::Ref<GameCenterManager>> GameCenterManager::registered_{nullptr};
engine::StaticValue<bool> GameCenterManager::isReady{false};
engine::StaticValue<bool> GameCenterManager::flagAuthenticate{true};
engine::StaticValue<std::vector<int>> GameCenterManager::tempUnlocked{std::vector<int>{}};

GameCenterManager* GameCenterManager::instance() {
  return engine::PersistentInstance(registered_);
}

void GameCenterManager::OnCreate() {
  engine::RegisterPersistent(registered_, *this);
}

// Sign-in happens once per launch, on the first start.
void GameCenterManager::OnStart() {
  if (!flagAuthenticate) return;
  flagAuthenticate = false;
  AuthonicatePlayer();
}

// No game-services client is attached yet: the attempt finishes at once, unsuccessfully.
void GameCenterManager::AuthonicatePlayer() {
  ProcessAuthentiation(false);
}

void GameCenterManager::ProcessAuthentiation(bool /*success*/) {
  isReady = true;
}

void GameCenterManager::GC_ReportAchievement(int index) {
  tempUnlocked->push_back(index);
}

void GameCenterManager::GC_ReportAchievementClones(int clones) {
  if (clones > 5) GC_ReportAchievement(kClonesAchievement);
}

void GameCenterManager::GC_ReportAchievementKillRow(int kills) {
  if (kills > 4) GC_ReportAchievement(kKillRowAchievement);
}

void GameCenterManager::GC_ReportHighScore(long /*score*/) {}

}  // namespace game
