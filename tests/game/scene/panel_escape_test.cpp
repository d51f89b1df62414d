// Esc closes whatever panel is on top, and an open panel keeps presses from the buttons behind.
#include <string>

#include "played_game.h"

namespace {

// Adds the two steps these tests share to the played game: pressing Esc and waiting, and reaching
// the game over screen.
class PanelEscapeTest : public PlayedGame {
 protected:
  void Escape() {
    Key(engine::Key::Escape);
    // A closing panel needs time to leave before the buttons behind it are looked up.
    Frames(kSettle);
  }
  void ToGameOver() {
    Arm();
    Key(engine::Key::Space);
    Frames(10);
    // Ends the run directly instead of waiting for the balls to die. The 90 frames are 1.5 s,
    // enough for the delayed game over to appear.
    run()->EndGame();
    Frames(90);
    ASSERT_TRUE(game::GuiManager::isGameOverShow);
  }
};

TEST_F(PanelEscapeTest, TheLeaderboardOverTheTitleCoversItAndEscClosesIt) {
  Launch();
  ASSERT_TRUE(Press("btnPortadaRank"));
  Frames(kSettle);
  EXPECT_FALSE(Pressable("btnPortadaPlay"));
  EXPECT_TRUE(Pressable("btn-leaderboard-close"));
  Escape();
  EXPECT_FALSE(Pressable("btn-leaderboard-close"));
  EXPECT_TRUE(Pressable("btnPortadaPlay"));
  // Esc took only the leaderboard away; the title itself is still showing.
  EXPECT_TRUE(game::GuiManager::isPortadaShow);
}

// The game over button that opens a panel, paired with the close button that proves the panel is
// open.
struct OverCase {
  const char* opener;
  const char* closer;
};

class OverGameOverTest : public PanelEscapeTest, public ::testing::WithParamInterface<OverCase> {};

TEST_P(OverGameOverTest, APanelOverTheGameOverCoversItsButtonsAndEscClosesOnlyIt) {
  ToGameOver();
  Frames(kSettle);
  ASSERT_TRUE(Press(GetParam().opener));
  Frames(kSettle);
  EXPECT_TRUE(Pressable(GetParam().closer));
  for (const char* behind : {"btn-go-retry", "btn-go-share", "btn-go-songs", "btn-go-fb"}) {
    EXPECT_FALSE(Pressable(behind)) << behind;
  }
  Escape();
  EXPECT_FALSE(Pressable(GetParam().closer));
  // One Esc must stop at the panel and leave the game over usable.
  EXPECT_TRUE(Pressable("btn-go-retry"));
  EXPECT_TRUE(game::GuiManager::isGameOverShow);
}

INSTANTIATE_TEST_SUITE_P(Panels, OverGameOverTest,
                         ::testing::Values(OverCase{"btn-go-rank", "btn-leaderboard-close"},
                                           OverCase{"btn-go-skins", "btn-panel-skins-close"},
                                           OverCase{"btn-go-songs", "btn-panel-songs-close"}),
                         [](const auto& info) {
                           // Skips the seven characters of "btn-go-", so "btn-go-rank" becomes
                           // "rank". Test names may not contain dashes, so a new opener needs this
                           // prefix and a dash-free, unique ending.
                           std::string name = info.param.opener + 7;
                           return name;
                         });

}  // namespace
