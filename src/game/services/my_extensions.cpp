#include "game/services/my_extensions.h"

#include "game/services/game_center_manager.h"

namespace game {

void MyExtensions::SendScore(int score) {
  GameCenterManager::instance()->GC_ReportHighScore(score);
}

void MyExtensions::SendAward(int /*id*/) {}

}  // namespace game
