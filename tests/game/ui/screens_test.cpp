/*
 * Drives the screen controller through show calls, button clicks, key presses and simulated time,
 * then checks which objects are active, what their texts say and how the clock and sound stand.
 * The tests reach the controller, the game state and the sound through shared instances that
 * BuildScreens sets up. Scores, bests and lives are written to the game manager before the call
 * that displays them. Waits such as Seconds(0.5f) leave room for closing tweens and counting
 * texts, so shortening one can make a check run too early.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/collections/skins_manager.h"
#include "game/collections/songs_manager.h"
#include "ui_fixture.h"

namespace {

class ScreensTest : public UiFixture {};

TEST_F(ScreensTest, HudFollowsTheScreenFlags) {
  BuildScreens();
  gui()->ShowPortada(true);
  EXPECT_FALSE(Active("HUDCanvas"));
  gui()->ShowPortada(false);
  gui()->ShowPreload(false);
  EXPECT_TRUE(Active("HUDCanvas"));
  gui()->ShowGameOver(true);
  EXPECT_FALSE(Active("HUDCanvas"));
  // The game over screen still stands, so clearing the preload again must not bring the HUD back:
  // it depends on every flag, not on the last call.
  gui()->ShowPreload(false);
  EXPECT_FALSE(Active("HUDCanvas"));
}

TEST_F(ScreensTest, PauseHoldsTheClockAndGameOverKeepsItHeld) {
  BuildScreens();
  gui()->OnButtonClick("btnHudPause");
  EXPECT_EQ(scene.clock().timeScale(), 0);
  // Game over arrives on top of the pause, and the clock must stay at 0 until the resume button
  // sets it back to 1.
  gui()->ShowGameOver(true);
  EXPECT_EQ(scene.clock().timeScale(), 0);
  gui()->OnButtonClick("btnPauseResume");
  EXPECT_EQ(scene.clock().timeScale(), 1);
  // The pause panel goes inactive only after its closing time, so the check waits.
  Seconds(0.5f);
  EXPECT_FALSE(Active("GUIPause"));
}

TEST_F(ScreensTest, NewBestShowsOnlyWhenTheScoreHasCountedIn) {
  BuildScreens();
  game::GameManager::instance()->score = 12;
  game::GameManager::instance()->isnewscore = true;
  gui()->ShowGameOver(true);
  Frames(3);
  // While the score is still counting up the line is blank, so the news does not come ahead of the
  // number.
  EXPECT_EQ(TextOf("txtBest"), "");
  Seconds(0.5f);
  EXPECT_EQ(TextOf("txtBest"), "NEW BEST!");
  EXPECT_EQ(TextOf("txtScore"), "12");
}

TEST_F(ScreensTest, WithoutNewBestTheBestShowsFromTheStart) {
  BuildScreens();
  game::GameManager::instance()->best = 12;
  game::GameManager::instance()->isnewscore = false;
  gui()->ShowGameOver(true);
  // Read straight after the call with no frame between, so the text must be set by ShowGameOver
  // itself. The later check proves that the counting leaves it alone.
  EXPECT_EQ(TextOf("txtBest"), "BEST: 12");
  Seconds(1);
  EXPECT_EQ(TextOf("txtBest"), "BEST: 12");
}

// An unlock that comes while the banner shows another waits for it to go, then has its own 4 s.
TEST_F(ScreensTest, TwoUnlocksCloseTogetherAreBothAnnouncedInTurn) {
  BuildScreens();
  game::SongsManager::SongDTO song;
  song.title = "Night Drive";
  gui()->UnlockSkin(1, game::SkinsManager::instance()->skins[1]);
  EXPECT_TRUE(Active("panel-unlocked"));
  Seconds(2);
  gui()->UnlockSong(1, song);
  EXPECT_EQ(TextOf("panel-unlocked-title"), "New Hero!");
  // Counted from the first unlock, the checks fall at 3.8 s (still up), 4.3 s (gone), 4.6 s (the
  // song's banner is up), 8.4 s (still up) and 8.9 s (gone). The short gap between the banners is
  // therefore part of what is tested.
  Seconds(1.8f);
  EXPECT_TRUE(Active("panel-unlocked"));
  Seconds(0.5f);
  EXPECT_FALSE(Active("panel-unlocked"));
  Seconds(0.3f);
  EXPECT_TRUE(Active("panel-unlocked"));
  EXPECT_EQ(TextOf("panel-unlocked-title"), "Night Drive");
  Seconds(3.8f);
  EXPECT_TRUE(Active("panel-unlocked"));
  Seconds(0.5f);
  EXPECT_FALSE(Active("panel-unlocked"));
}

// The button starts inactive, which a lookup by name would never find.
TEST_F(ScreensTest, TheServicesCanShowAndHideTheLoginButton) {
  BuildScreens();
  EXPECT_FALSE(Active("btn-portada-login-fb"));
  gui()->ShowFbLogin(true);
  // Reads the button's own flag, which does not depend on whether the panels above it are shown.
  EXPECT_TRUE(Object("btn-portada-login-fb")->activeSelf());
  gui()->ShowFbLogin(false);
  EXPECT_FALSE(Object("btn-portada-login-fb")->activeSelf());
}

TEST_F(ScreensTest, AMutedRunStartsSilentAndTheSoundButtonShowsIt) {
  engine::AudioEngine muted(engine::AudioOptions{48000, false, true});
  // Has to be registered before the screens are built, so that the sound manager finds the muted
  // engine when it picks its starting state.
  scene.AddService(muted);
  BuildScreens();
  EXPECT_EQ(sound()->soundState, game::SoundManager::SoundState::Silence);
  EXPECT_TRUE(sound()->isMusicMute());
  EXPECT_TRUE(sound()->isEffectMute);
  const auto* image = Object("btnHudSound")->GetComponent<engine::Image>();
  EXPECT_EQ(image->overrideSprite.texture(), gui()->soundOff.texture());
  // The muted engine is a local and dies before the fixture's scene, so the objects that use it
  // must go first.
  scene.DestroyAll();
}

TEST_F(ScreensTest, ContinuePanelOffersBuyAndWatchOnlyWithoutLives) {
  BuildScreens();
  game::GameManager::instance()->lives = 0;
  gui()->ShowContinue(true, false);
  EXPECT_FALSE(Active("btn-continue-spend"));
  EXPECT_TRUE(Active("btn-continue-buy"));
  EXPECT_TRUE(Active("btn-continue-watch"));
  // Without lives the watch button is visible but cannot be pressed, so being active and being
  // interactable are checked apart.
  EXPECT_FALSE(Object("btn-continue-watch")->GetComponent<engine::Button>()->interactable);
  game::GameManager::instance()->lives = 3;
  // Refreshes the open panel in place: the new count and the swapped buttons must appear without
  // showing it again.
  gui()->UpdateContinue();
  EXPECT_EQ(TextOf("txt-continue-lives"), "3");
  EXPECT_TRUE(Active("btn-continue-spend"));
  EXPECT_FALSE(Active("btn-continue-buy"));
  EXPECT_FALSE(Active("btn-continue-watch"));
}

TEST_F(ScreensTest, EscapeOpensPauseInPlayAndClosesItAndLosingFocusPausesQuietly) {
  BuildScreens();
  gui()->ShowPreload(false);
  gui()->ShowPortada(false);
  auto press = [this](bool focusLost) {
    // Opens a new input frame before the events, so the RunFrame below sees just this press.
    scene.input().BeginFrame();
    if (focusLost) {
      scene.input().FocusLost();
    } else {
      scene.input().KeyPress(engine::Key::Escape);
      scene.input().KeyRelease(engine::Key::Escape);
    }
    scene.RunFrame(kFrame);
  };
  press(false);
  EXPECT_TRUE(game::GuiManager::isPauseShow);
  press(false);
  EXPECT_FALSE(game::GuiManager::isPauseShow);
  Seconds(0.5f);
  // Wipes any click left on the sources by the earlier presses, which Played would otherwise still
  // find.
  ClearEffects();
  press(true);
  EXPECT_TRUE(game::GuiManager::isPauseShow);
  EXPECT_FALSE(Played(click)) << "losing the focus presses no button";
}

}  // namespace
