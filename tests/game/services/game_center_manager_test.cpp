/*
 * Drives the achievement, sign-in and leaderboard reports of GameCenterManager against a local
 * game-services client. UseClient comes before the build in each test, because sign-in has already
 * been tried when the first frame ends. Results are read from three places: the static
 * tempUnlocked list of achievement numbers, the client's own unlocked set and scores, and the
 * debug log. The rule cases call one report each, while the game-over test goes through a whole
 * GameManager.
 */
#include "game/services/game_center_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/platform/debug_log.h"
#include "game/flow/game_manager.h"
#include "game/scene/audio_objects.h"
#include "game/scene/ball_objects.h"
#include "game/scene/flow_objects.h"
#include "game/services/gpgs_ids.h"
#include "game/services/my_extensions.h"
#include "services_fixture.h"

namespace {

using game::GameCenterManager;
using game::GPGSIds;

class GameCenterTest : public ServicesFixture {
 protected:
  void BuildCenter() {
    Build([](engine::Scene& s) {
      s.CreateObject("GameCenterManager").AddComponent<GameCenterManager>();
    });
    Frames(1);
  }
  // Builds enough of the game for GameManager::GameOver to run for real, where BuildCenter makes
  // only the manager itself.
  void BuildRun() {
    BuildWithStore([](engine::Scene& s) {
      game::AudioObjects::Build(s);
      game::FlowObjects::Build(s);
      game::BallObjects::Build(s);
    });
    Frames(1);
  }
  static GameCenterManager& center() { return *GameCenterManager::instance(); }
};

// One report call and what it should leave behind. The method is a member pointer, so one test
// body serves all four rules.
struct RuleCase {
  const char* name;
  void (GameCenterManager::*report)(int);
  int value;
  // Full contents expected in tempUnlocked after the call; empty means the rule did not hold.
  std::vector<int> pending;
  const char* unlocked;  // identifier the client holds afterwards, or null
};

class UnlockRuleTest : public GameCenterTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(UnlockRuleTest, ReportsExactlyWhenTheRuleHolds) {
  const RuleCase& c = GetParam();
  UseClient();
  BuildCenter();
  (center().*c.report)(c.value);
  EXPECT_EQ(GameCenterManager::tempUnlocked.get(), c.pending);
  // The size is checked as well as the identifier, so a report that unlocked a second achievement
  // would fail too.
  EXPECT_EQ(client->unlocked().size(), c.unlocked ? 1u : 0u);
  if (c.unlocked) {
    EXPECT_TRUE(client->unlocked().contains(std::string_view(c.unlocked)));
  }
}

// Each rule is tried at its threshold and one below: 6 clones, 5 kills in a row, 3 hits and 50
// cells unlock, while 5, 4, 2 and 49 leave both the list and the client untouched.
INSTANTIATE_TEST_SUITE_P(
    Edges, UnlockRuleTest,
    ::testing::Values(
        RuleCase{"clones6",
                 &GameCenterManager::GC_ReportAchievementClones,
                 6,
                 {2},
                 GPGSIds::achievement_clones_everywhere},
        RuleCase{"clones5", &GameCenterManager::GC_ReportAchievementClones, 5, {}, nullptr},
        RuleCase{"kills5",
                 &GameCenterManager::GC_ReportAchievementKillRow,
                 5,
                 {3},
                 GPGSIds::achievement_crime_scene},
        RuleCase{"kills4", &GameCenterManager::GC_ReportAchievementKillRow, 4, {}, nullptr},
        RuleCase{"hits3",
                 &GameCenterManager::GC_ReportAchievementHitBall,
                 3,
                 {4},
                 GPGSIds::achievement_soccer_juggler},
        RuleCase{"hits2", &GameCenterManager::GC_ReportAchievementHitBall, 2, {}, nullptr},
        RuleCase{"cells50",
                 &GameCenterManager::GC_ReportAchievementCells,
                 50,
                 {1},
                 GPGSIds::achievement_50_cells_of_gray},
        RuleCase{"cells49", &GameCenterManager::GC_ReportAchievementCells, 49, {}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameCenterTest, ShareAlwaysUnlocksAndRepeatsAreReportedAgain) {
  UseClient();
  BuildCenter();
  center().GC_ReportAchievementShare();
  center().GC_ReportAchievementShare();
  // Achievement 0 is listed twice because the list does not drop repeats, and each call also logs
  // its own success line.
  EXPECT_EQ(GameCenterManager::tempUnlocked.get(), (std::vector<int>{0, 0}));
  EXPECT_TRUE(client->unlocked().contains(std::string_view(GPGSIds::achievement_social_guy)));
  const auto& log = engine::DebugLog::lines();
  EXPECT_EQ(std::count(log.begin(), log.end(), "successfully reported Achievement"), 2);
}

TEST_F(GameCenterTest, AFailedSignInStillMakesItReadyAndReportsKeepGoing) {
  UseClient(/*offline=*/true);
  BuildCenter();
  // Ready means that the sign-in attempt has finished, not that it worked; authenticated() on the
  // client tells the two apart.
  EXPECT_TRUE(GameCenterManager::isReady);
  EXPECT_FALSE(client->authenticated());
  center().GC_ReportAchievementShare();
  const auto& log = engine::DebugLog::lines();
  EXPECT_NE(std::find(log.begin(), log.end(), "fail to authonicate"), log.end());
  // The report is still attempted while signed out, and its failure is only logged, as the newest
  // line.
  EXPECT_EQ(log.back(), "Something... wrong on report score");
}

// Manager, ready flag and leaderboard id are static, so a reload finds them already set. The
// second manager must go without logging in again, which the single login line in the log proves.
TEST_F(GameCenterTest, SignsInOncePerLaunchAndADuplicateRemovesItself) {
  UseClient();
  BuildCenter();
  GameCenterManager* first = GameCenterManager::instance();
  ASSERT_TRUE(GameCenterManager::isReady);
  EXPECT_EQ(GameCenterManager::leaderboardID.get(), GPGSIds::leaderboard_quibbo);
  scene.RequestReload();
  Frames(2);
  EXPECT_EQ(GameCenterManager::instance(), first);
  EXPECT_EQ(scene.FindObjectsOfType<GameCenterManager>(true).size(), 1u);
  const auto& log = engine::DebugLog::lines();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Login Process ..."), 1);
}

TEST_F(GameCenterTest, GameOverPostsEveryScoreAndHandsOnTheScoreAchievement) {
  UseClient();
  BuildRun();
  game::GameManager* run = game::GameManager::instance();
  run->score = 50;
  run->GameOver();
  // A score of 50 meets the 50-cell rule, so achievement 1 is left in the list for other code to
  // pick up.
  EXPECT_EQ(GameCenterManager::tempUnlocked.get(), std::vector<int>{1});
  EXPECT_TRUE(client->unlocked().contains(std::string_view(GPGSIds::achievement_50_cells_of_gray)));
  run->score = 0;
  run->GameOver();
  // The second game over starts from a clean list, so the achievement of the 50-point run is not
  // handed on again.
  EXPECT_TRUE(GameCenterManager::tempUnlocked->empty());
  // A score of 0 is posted like any other. Both entries carry kToday because the client takes its
  // time from the fixture's fixed clock.
  EXPECT_EQ(client->Scores(GPGSIds::leaderboard_quibbo),
            (std::vector<engine::ScoreEntry>{{50, kToday}, {0, kToday}}));
}

TEST_F(GameCenterTest, WithoutALeaderboardNoScoreIsPosted) {
  UseClient();
  BuildCenter();
  // Cleared after the build, since building the centre sets the id and would undo an earlier
  // change.
  GameCenterManager::leaderboardID = std::string();
  game::MyExtensions::SendScore(12);
  EXPECT_TRUE(client->Scores(GPGSIds::leaderboard_quibbo).empty());
}

}  // namespace
