/*
 * Checks the leaderboard panel from the request that opens it to the text it shows. Scores and
 * achievements are reported through GameCenterManager, land in the client, and are read back when
 * the panel opens. The text helpers are static and are also tested alone, without a scene.
 */
#include "game/services/leaderboard_panel.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/scene/service_objects.h"
#include "game/services/game_center_manager.h"
#include "game/services/gpgs_ids.h"
#include "services_fixture.h"

namespace {

using game::GameCenterManager;
using game::GPGSIds;
using game::LeaderboardPanel;

class LeaderboardPanelTest : public ServicesFixture {
 protected:
  void SetUp() override {
    UseClient();
    Build([](engine::Scene& s) {
      s.CreateObject("GameCenterManager").AddComponent<GameCenterManager>();
      game::ServiceObjects::Build(s);
    });
    Frames(1);
  }
  // The component is found even while its panel is hidden, because panel is a separate object that
  // it switches on and off.
  static LeaderboardPanel& board() {
    return *engine::Scene::Current()->FindObjectOfType<LeaderboardPanel>();
  }
};

TEST_F(LeaderboardPanelTest, TheRankButtonsRequestOpensThePanelWithScoresAndAchievements) {
  ASSERT_FALSE(board().panel->activeSelf());
  GameCenterManager& center = *GameCenterManager::instance();
  // Reported lowest first, so the expected text also proves that the list is sorted with the best
  // score on top.
  center.GC_ReportHighScore(7);
  center.GC_ReportHighScore(31);
  center.GC_ReportAchievementKillRow(5);
  center.GC_ShowLeaderboard();
  // Showing is only a request; the panel is checked after a frame has run.
  Frames(1);
  EXPECT_TRUE(board().panel->activeSelf());
  EXPECT_EQ(board().scoresText->text, "1.  31   2024-05-01\n2.  7   2024-05-01");
  EXPECT_EQ(board().achievementsText->text,
            "Social Guy   locked\n50 Cells of Gray   locked\nClones Everywhere   locked\n"
            "Crime Scene   UNLOCKED\nSoccer Juggler   locked");
  board().Hide();
  Frames(1);
  EXPECT_FALSE(board().panel->activeSelf());
}

TEST(LeaderboardText, ShowsTheTopTenAndSaysWhenThereIsNothing) {
  EXPECT_EQ(LeaderboardPanel::ScoreLines({}), "No scores yet");
  std::vector<engine::ScoreEntry> many(12, engine::ScoreEntry{5, 0});
  std::string lines = LeaderboardPanel::ScoreLines(many);
  // Twelve entries are cut to ten lines, which makes nine line breaks because the last line has
  // none.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 9);
  EXPECT_TRUE(lines.starts_with("1.  5   1970-01-01"));
  // This is midnight UTC on a leap day in a century year, which a simple divide-by-100 leap rule
  // would get wrong.
  EXPECT_EQ(LeaderboardPanel::DateText(951782400), "2000-02-29");
}

}  // namespace
