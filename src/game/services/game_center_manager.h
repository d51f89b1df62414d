#pragma once
// Achievements and the leaderboard: signs the player in once per launch, unlocks the five
// achievements by their rules, posts every run's score and opens the leaderboard screen.
// Persistent: the first one survives scene loads, a duplicate destroys its own object.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"
#include "game/services/gpgs_ids.h"

namespace engine {
class GameServicesClient;
}

namespace game {

class GameCenterManager : public engine::Component {
 public:
  enum class Platform { Android = 0, IOS = 1, PC = 2 };

  static constexpr int kAchievements = 5;
  static constexpr int kShareAchievement = 0;
  static constexpr int kCellsAchievement = 1;
  static constexpr int kClonesAchievement = 2;
  static constexpr int kKillRowAchievement = 3;
  static constexpr int kHitBallAchievement = 4;

  static GameCenterManager* instance();

  std::string androidLID = GPGSIds::leaderboard_quibbo;
  // In achievement index order.
  std::array<std::string, kAchievements> androidAwards = {
      GPGSIds::achievement_social_guy, GPGSIds::achievement_50_cells_of_gray,
      GPGSIds::achievement_clones_everywhere, GPGSIds::achievement_crime_scene,
      GPGSIds::achievement_soccer_juggler};

  static engine::StaticValue<Platform> os;
  // "" while there is no leaderboard in use.
  static engine::StaticValue<std::string> leaderboardID;
  static engine::StaticValue<std::optional<std::vector<std::string>>> awards;
  // The sign-in attempt has finished, whether or not it succeeded.
  static engine::StaticValue<bool> isReady;
  static engine::StaticValue<bool> flagAuthenticate;
  // Achievement indices reported since the last game over, repeats included.
  static engine::StaticValue<std::vector<int>> tempUnlocked;

  void GC_ReportAchievement(int index);
  void GC_ReportAchievementShare();
  // Cells: a run of 50 points or more.
  void GC_ReportAchievementCells(int cells);
  // Clones: more than 5 balls at once.
  void GC_ReportAchievementClones(int clones);
  // Kill row: more than 4 deaths in a chain.
  void GC_ReportAchievementKillRow(int kills);
  // Juggler: a bouncing ball hit more than twice.
  void GC_ReportAchievementHitBall(int hit);
  void SubmitAchievementProgress(const std::string& MyID);
  void GC_ReportHighScore(long score);
  void GC_ShowLeaderboard();

  void OnCreate() override;
  void OnStart() override;

 private:
  static engine::StaticValue<engine::Ref<GameCenterManager>> registered_;
  engine::GameServicesClient* Client() const;
  void AuthonicatePlayer();
  void ProcessAuthentiation(bool success);
};

}  // namespace game
