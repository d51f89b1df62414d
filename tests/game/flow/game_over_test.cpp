/*
 * Checks the effects of a game over: the stored best, the achievement list, the screen, the music
 * volume and the counter that paces interstitials. The tests set a score and call GameOver
 * directly through EndRunWithScore, so no ending delay has to pass. The pending achievements and
 * the pacing counter are static, and the pacing tests rely on the counter carrying over from one
 * game over to the next.
 */
#include <vector>

#include "flow_fixture.h"
#include "game/audio/sound_manager.h"
#include "game/services/game_center_manager.h"

namespace {

using game::GameCenterManager;
using game::GameManager;

class GameOverTest : public FlowFixture {
 protected:
  void SetUp() override {
    BuildRun();
    Frames(1);
    Restart();
  }
};

struct BestCase {
  int storedBest;
  int score;
  bool newBest;
  int bestAfter;
};

// Builds its run inside the test instead of in SetUp, because the stored best has to be in place
// before the run reads it.
class GameOverBestTest : public FlowFixture, public ::testing::WithParamInterface<BestCase> {};

TEST_P(GameOverBestTest, OnlyAStrictlyHigherScoreIsANewBest) {
  const BestCase& c = GetParam();
  store().SetInt("best", c.storedBest);
  store().Flush();
  BuildRun();
  Frames(1);
  store().SetInt("coins", 9);  // pending: the game over's flush makes it durable
  EndRunWithScore(c.score);
  EXPECT_EQ(run()->isnewscore, c.newBest);
  EXPECT_EQ(run()->best, c.bestAfter);
  engine::SettingsStore durable = Durable();
  EXPECT_EQ(durable.GetInt("best", -1), c.bestAfter);
  EXPECT_EQ(durable.GetInt("coins", -1), 9);
}

INSTANTIATE_TEST_SUITE_P(Scores, GameOverBestTest,
                         ::testing::Values(BestCase{10, 11, true, 11}, BestCase{10, 10, false, 10},
                                           BestCase{10, 3, false, 10}, BestCase{0, 0, false, 0}));

TEST_F(GameOverTest, PendingAwardIsSentAndClearedBeforeTheScoreAchievementIsAdded) {
  // Awards 2 and 3 must be gone afterwards while 1, earned by the score of 50, stays. Clearing
  // after adding would lose the 1 as well.
  GameCenterManager::tempUnlocked = std::vector<int>{2, 3};
  EndRunWithScore(50);
  EXPECT_EQ(GameCenterManager::tempUnlocked.get(), std::vector<int>{1});
}

TEST_F(GameOverTest, ScoreFortyNineReportsNoAchievement) {
  EndRunWithScore(49);
  EXPECT_TRUE(GameCenterManager::tempUnlocked->empty());
}

TEST_F(GameOverTest, ShowsTheGameOverScreenAndDropsTheMusicTo30Percent) {
  auto* music = game::SoundManager::instance()->musicSource;
  // Starting from full volume makes the 0.3 below a result of the game over.
  music->setVolume(1);
  EndRunWithScore(4);
  EXPECT_TRUE(game::GuiManager::isGameOverShow);
  Seconds(1);
  EXPECT_FLOAT_EQ(music->volume(), 0.3f);
}

TEST_F(GameOverTest, ShortRunsCountFiveAndTheSixthRequestsAnInterstitial) {
  const int scores[] = {0, 3, 5, 2, 1, 4};
  const int counts[] = {5, 10, 15, 20, 25, 0};
  // Each of these scores is at most 5 and counts as 5, so the sixth game over brings 25 to 30 and
  // the counter returns to 0.
  for (int i = 0; i < 6; ++i) {
    EndRunWithScore(scores[i]);
    EXPECT_EQ(GameManager::happyCount, counts[i]) << "game over " << i + 1;
  }
}

TEST_F(GameOverTest, PacingTable) {
  struct Case {
    int before, score, after;
  };
  // The counter grows by the score, and by no less than 5; a total of 30 or more resets it. So 24
  // + 5 = 29 stays, while 25 + 6 = 31 and a lone 47 both end at 0.
  for (Case c : {Case{0, 47, 0}, Case{0, 6, 6}, Case{0, 29, 29}, Case{25, 6, 0}, Case{24, 5, 29}}) {
    GameManager::happyCount = c.before;
    EndRunWithScore(c.score);
    EXPECT_EQ(GameManager::happyCount, c.after) << c.before << " + " << c.score;
  }
}

}  // namespace
