#pragma once
// Achievements and the leaderboard: signs the player in once per launch and keeps the indices of
// the achievements reported since the last game over. Persistent.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"

namespace game {

class GameCenterManager : public engine::Component {
 public:
  static constexpr int kClonesAchievement = 2;
  static constexpr int kKillRowAchievement = 3;
  static constexpr int kHitBallAchievement = 4;

  static GameCenterManager* instance();

  // The sign-in attempt has finished, whether or not it succeeded.
  static engine::StaticValue<bool> isReady;
  static engine::StaticValue<bool> flagAuthenticate;
  static engine::StaticValue<std::vector<int>> tempUnlocked;

  void GC_ReportAchievement(int index);
  // Clones: more than 5 balls at once.
  void GC_ReportAchievementClones(int clones);
  // Kill row: more than 4 deaths in a chain.
  void GC_ReportAchievementKillRow(int kills);
  // Soccer juggler: balls hit one bouncing ball more than twice.
  void GC_ReportAchievementHitBall(int hit) {
    if (hit > 2) GC_ReportAchievement(kHitBallAchievement);
  }
  void GC_ReportHighScore(long score);

  void OnCreate() override;
  void OnStart() override;

 private:
  static engine::StaticValue<engine::Ref<GameCenterManager>> registered_;
  void AuthonicatePlayer();
  void ProcessAuthentiation(bool success);
};

}  // namespace game
