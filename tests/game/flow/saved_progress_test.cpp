/*
 * Checks how best, coins, lives and the selections pass between the running game, its settings
 * store and the saved file. Tests seed store() before Launch or Restart, since a run reads its
 * values when it starts, and then compare the run's fields with Durable(), which shows only what
 * has been flushed. A default of -1 in those reads tells a missing key from a saved 0.
 */
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

#include "engine/platform/detail/crc32.h"
#include "flow_fixture.h"
#include "game/balls/hero_manager.h"
#include "game/collections/songs_manager.h"

namespace {

class SavedProgressTest : public FlowFixture {
 protected:
  // Ends on the title screen; tests that need play under way follow it with Restart and TapFrame.
  void Launch() {
    BuildRun();
    Frames(1);
  }
};

TEST_F(SavedProgressTest, AnEmptyStoreStartsFromZeroAndTheDefaultSelection) {
  Launch();
  EXPECT_EQ(run()->best, 0);
  EXPECT_EQ(run()->coins, 0);
  EXPECT_EQ(run()->GetLives(), 0);
  EXPECT_EQ(game::SongsManager::instance()->GetSelectedSong().name, "default");
}

TEST_F(SavedProgressTest, EveryRunRereadsWhatThePreviousOneWrote) {
  Launch();
  run()->AddCoins(4);
  run()->AddLives(2);
  Restart();
  EXPECT_EQ(run()->coins, 4);
  EXPECT_EQ(run()->GetLives(), 2);
}

TEST_F(SavedProgressTest, EveryChangeOfCoinsOrLivesIsDurableAtOnce) {
  Launch();
  run()->AddCoins(5);
  // The test never flushes, so finding the value here means that AddCoins did so itself.
  EXPECT_EQ(Durable().GetInt("coins", -1), 5);
  EXPECT_TRUE(run()->SpendCoins(2));
  EXPECT_EQ(Durable().GetInt("coins", -1), 3);
  run()->AddLives(1);
  EXPECT_EQ(Durable().GetInt("lives", -1), 1);
  EXPECT_EQ(run()->coins, 3);
}

TEST_F(SavedProgressTest, AdditionsStopAtTheEndsOfTheRangeInsteadOfWrapping) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    int start;
    int add;
    int kept;
  };
  Launch();
  // kMax - 2 + 5 would pass the top by 3 and is held at kMax; kMin + 1 - 5 is held at kMin in the
  // same way. 7 - 3 = 4 shows that a negative addition within range is plain arithmetic.
  for (Case c : {Case{kMax - 2, 5, kMax}, Case{kMax, kMax, kMax}, Case{kMin + 1, -5, kMin},
                 Case{7, -3, 4}}) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.add);
    store().SetInt("coins", c.start);
    store().SetInt("lives", c.start);
    // The restart makes the run take up the values just seeded; without it the additions would
    // start from the previous case's result.
    Restart();
    run()->AddCoins(c.add);
    run()->AddLives(c.add);
    EXPECT_EQ(run()->coins, c.kept);
    EXPECT_EQ(run()->GetLives(), c.kept);
    EXPECT_EQ(Durable().GetInt("coins", 0), c.kept);
    EXPECT_EQ(Durable().GetInt("lives", 0), c.kept);
  }
}

// Quitting mid-run (the window closes, every object goes) or replaying from pause keeps a new
// best; a run that did not beat it writes nothing.
TEST_F(SavedProgressTest, ANewBestSurvivesLeavingTheRunBeforeItsGameOver) {
  // Left unflushed on purpose: the saved file has no best until the game flushes one, which is how
  // the first restart is shown to write nothing.
  store().SetInt("best", 5);
  Launch();
  run()->score = 4;
  Restart();
  EXPECT_EQ(Durable().GetInt("best", -1), -1) << "nothing to keep, nothing flushed";
  run()->score = 9;
  Restart();
  EXPECT_EQ(Durable().GetInt("best", -1), 9);
  EXPECT_EQ(run()->best, 9);
  run()->score = 12;
  // Destroying the objects stands for closing the window. GameOver is never called, so the 12 has
  // to be saved as the run is torn down.
  scene.DestroyAll();
  EXPECT_EQ(Durable().GetInt("best", -1), 12);
}

TEST_F(SavedProgressTest, SpendingMoreThanThereIsChangesNothing) {
  store().SetInt("coins", 3);
  Launch();
  EXPECT_FALSE(run()->SpendCoins(4));
  EXPECT_FALSE(run()->SpendLive());
  EXPECT_EQ(run()->coins, 3);
  // A refused spend must not even create the key with a 0.
  EXPECT_FALSE(store().HasKey("lives"));
}

TEST_F(SavedProgressTest, ContinueWithoutALifeEndsTheRun) {
  Launch();
  Restart();
  TapFrame();
  run()->EndGame();
  run()->Continue(true);
  // Without a life, accepting the continue ends the run at once instead of waiting out the delay
  // that EndGame started.
  EXPECT_TRUE(game::GuiManager::isGameOverShow);
  EXPECT_FALSE(run()->flagEnabled);
  EXPECT_FALSE(store().HasKey("lives"));
}

TEST_F(SavedProgressTest, ContinueWithALifeSpendsItAndReArmsTheRun) {
  store().SetInt("lives", 2);
  Launch();
  Restart();
  TapFrame();
  run()->EndGame();
  // Counted after EndGame, so the one extra ball below is the one the continue brings.
  std::size_t balls = game::HeroManager::instance()->heroes().size();
  run()->Continue(true);
  EXPECT_EQ(game::HeroManager::instance()->heroes().size(), balls + 1);
  EXPECT_EQ(Durable().GetInt("lives", -1), 1);
  EXPECT_TRUE(run()->flagEnabled);
  // The run is armed but not playing: as after a restart, it waits for a tap.
  EXPECT_FALSE(run()->flagReady);
  EXPECT_FALSE(game::GuiManager::isGameOverShow);
}

TEST_F(SavedProgressTest, DecliningTheContinueKeepsTheLives) {
  store().SetInt("lives", 2);
  Launch();
  run()->Continue(false);
  EXPECT_EQ(run()->GetLives(), 2);
  EXPECT_TRUE(game::GuiManager::isGameOverShow);
}

TEST_F(SavedProgressTest, UnreadableValuesReadAsDefaultsAndEveryOtherKeyIsKept) {
  store().SetString("best", "twelve");
  store().SetString("lives", "");
  store().SetInt("coins", 7);
  store().SetInt("selectedSong", 3);
  store().SetString("someone-elses-key", "kept");
  Launch();
  EXPECT_EQ(run()->best, 0);
  EXPECT_EQ(run()->GetLives(), 0);
  EXPECT_EQ(run()->coins, 7);
  EXPECT_EQ(game::SongsManager::instance()->GetSelectedSong().name, "default");
  // The unreadable best counts as 0, so 5 beats it and replaces the text. The same flush writes
  // the store out again, and keys the game does not use have to come through it unchanged.
  EndRunWithScore(5);
  engine::SettingsStore durable = Durable();
  EXPECT_EQ(durable.GetInt("best", -1), 5);
  EXPECT_EQ(durable.GetString("someone-elses-key", ""), "kept");
  EXPECT_EQ(durable.GetInt("coins", -1), 7);
}

TEST_F(SavedProgressTest, ExtremeIntegersAreReadAsTheyAre) {
  store().SetInt("best", 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so negating it would not give
  // an int literal.
  store().SetInt("coins", -2147483647 - 1);
  Launch();
  EXPECT_EQ(run()->best, 2147483647);
  EndRunWithScore(3);
  EXPECT_FALSE(run()->isnewscore);
  EXPECT_EQ(run()->coins, -2147483647 - 1);
}

// An integer out of 32-bit range reads as the default; every other value survives.
TEST_F(SavedProgressTest, AnOutOfRangeIntegerLosesOnlyItself) {
  // Each entry gives the key's length before the colon, 4 for best and 5 for coins. The file is
  // written by hand because SetInt takes an int and cannot hold 2147483648, one past the largest.
  std::string body = "quibbo-settings 1\ni 4:best 2147483648\ni 5:coins 7\n";
  // Exactly large enough: 6 characters for the label and space, 8 hex digits, the newline and the
  // terminating null.
  char footer[16];
  // The checksum covers the body alone and matches it, so what gets rejected is the one number and
  // not the whole file.
  std::snprintf(footer, sizeof footer, "crc32 %08x\n", static_cast<unsigned>(engine::Crc32(body)));
  // The temporary stream closes at the end of this statement, so the file is complete before
  // Launch reads it. Binary mode keeps the newlines as they were when the checksum was taken.
  std::ofstream(settingsPath(), std::ios::binary) << body << footer;
  Launch();
  EXPECT_EQ(run()->best, 0);
  EXPECT_EQ(run()->coins, 7);
  EndRunWithScore(2);
  EXPECT_EQ(Durable().GetInt("best", -1), 2);
}

}  // namespace
