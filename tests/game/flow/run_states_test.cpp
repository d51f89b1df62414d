/*
 * Walks the run through boot, title, armed, playing, ending and game over. Restart sets
 * flagEnabled and clears flagReady, the first tap sets flagReady, and EndGame clears flagEnabled
 * again; running() is true only between that tap and the ending, while the clock moves. The
 * screens are read from GuiManager's static flags.
 */
#include "engine/core/static_value.h"
#include "flow_fixture.h"
#include "game/audio/sound_manager.h"
#include "game/collections/songs_manager.h"
#include "game/services/game_center_manager.h"

namespace {

using game::GameManager;
using game::GuiManager;

class RunStatesTest : public FlowFixture {};

TEST_F(RunStatesTest, BootWaitsForTheSignInThenShowsTheTitleOnce) {
  // Set before the build, so that boot finds the sign-in unfinished and stays on the preload
  // screen until isReady is raised by hand.
  game::GameCenterManager::flagAuthenticate = false;  // the sign-in never finishes
  BuildRun();
  Frames(3);
  EXPECT_TRUE(GuiManager::isPreloadShow);
  EXPECT_FALSE(GuiManager::isPortadaShow);
  game::GameCenterManager::isReady = true;
  Frames(1);
  EXPECT_FALSE(GuiManager::isPreloadShow);
  EXPECT_TRUE(GuiManager::isPortadaShow);
  EXPECT_FALSE(GameManager::flagWelcome);
}

TEST_F(RunStatesTest, TapsOnTheTitleDoNothing) {
  BuildRun();
  Frames(1);
  ASSERT_TRUE(GuiManager::isPortadaShow);
  TapFrame();
  EXPECT_FALSE(run()->flagEnabled);
  EXPECT_FALSE(run()->flagReady);
}

TEST_F(RunStatesTest, RestartArmsTheRunHidesTheTitleAndStartsTheSelectedSong) {
  BuildRun();
  Frames(1);
  // The clip goes in before the restart, because the restart is what starts the song. No selection
  // is stored, so the first song is the one played.
  game::SongsManager::instance()->songs[0].audio = Clip("song");
  Restart();
  EXPECT_TRUE(run()->flagRestart);
  EXPECT_TRUE(run()->flagEnabled);
  EXPECT_FALSE(run()->flagReady);
  EXPECT_FALSE(run()->running());
  EXPECT_FALSE(GuiManager::isPortadaShow);
  EXPECT_FALSE(GuiManager::isPreloadShow);
  auto* music = game::SoundManager::instance()->musicSource;
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip()->name(), "song");
}

TEST_F(RunStatesTest, FirstTapStartsPlayOnceAndLaterTapsRaiseNothing) {
  BuildRun();
  Frames(1);
  Restart();
  int raised = 0;
  // Subscribed after the restart, so the count covers only the armed run.
  GameManager::onStartGame->Subscribe(this, [&raised] { ++raised; });
  Frames(2);
  EXPECT_EQ(raised, 0);
  TapFrame();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(run()->running());
  TapFrame();
  EXPECT_EQ(raised, 1);
}

// The interface claims presses on its buttons; a key tap starts play wherever the pointer rests.
TEST_F(RunStatesTest, AKeyTapWithThePointerOverTheSoundButtonStartsPlay) {
  BuildRun();
  Frames(1);
  Restart();
  GuiManager::mouseOnSound = true;
  scene.input().BeginFrame();
  scene.input().KeyPress(engine::Key::Space);
  scene.RunFrame(kFrame);
  EXPECT_TRUE(run()->flagReady);
}

TEST_F(RunStatesTest, PauseStopsRunningInEveryState) {
  BuildRun();
  Frames(1);
  Restart();
  TapFrame();
  // A pause is a time scale of 0. No frame runs between these checks, so running() has to consult
  // the clock itself and not a flag updated once a frame.
  scene.clock().setTimeScale(0);
  EXPECT_FALSE(run()->running());
  scene.clock().setTimeScale(1);
  EXPECT_TRUE(run()->running());
}

TEST_F(RunStatesTest, GameOverFollowsTheLastBallBySecondOfGameTime) {
  BuildRun();
  Frames(1);
  Restart();
  TapFrame();
  run()->EndGame();
  EXPECT_FALSE(run()->flagEnabled);
  EXPECT_TRUE(run()->flagReady);
  EXPECT_FALSE(run()->running());
  // The delay is one second of game time: 0.9 s is too early, the paused second adds nothing, and
  // the last 0.2 s brings the total to 1.1 s.
  Seconds(0.9f);
  EXPECT_FALSE(GuiManager::isGameOverShow);
  scene.clock().setTimeScale(0);  // a pause holds the delay
  Seconds(1.0f);
  EXPECT_FALSE(GuiManager::isGameOverShow);
  scene.clock().setTimeScale(1);
  Seconds(0.2f);
  EXPECT_TRUE(GuiManager::isGameOverShow);
}

TEST_F(RunStatesTest, ARestartDuringTheEndingDropsTheGameOver) {
  BuildRun();
  Frames(1);
  Restart();
  TapFrame();
  run()->EndGame();
  Restart();
  // Two seconds outlast the one-second delay, so a game over left pending by EndGame would have
  // shown by now.
  Seconds(2);
  EXPECT_FALSE(GuiManager::isGameOverShow);
  EXPECT_TRUE(run()->flagEnabled);
}

TEST_F(RunStatesTest, AfterARestartTheWelcomeNeverComesBack) {
  BuildRun();
  Frames(1);
  Restart();
  Restart();
  Frames(2);
  EXPECT_FALSE(GuiManager::isPortadaShow);
  EXPECT_FALSE(GameManager::flagWelcome);
}

}  // namespace
