// A press on a button belongs to the button: it never also makes the balls jump, starts a run
// or resumes into a jump. Keys stay taps.
#include "played_game.h"

namespace {

class ButtonPressTest : public PlayedGame {
 protected:
  // Pauses and resumes by the buttons; false when either could not be pressed.
  bool PauseAndResume() {
    if (!Press("btnHudPause")) return false;
    Frames(kSettle);
    if (!Press("btnPauseResume")) return false;
    return scene().clock().timeScale() > 0;
  }
};

TEST_F(ButtonPressTest, ButtonsBeforeTheFirstTapDoNotStartTheRun) {
  Arm();
  ASSERT_TRUE(Press("btnHudSound"));
  EXPECT_FALSE(run()->flagReady);
  ASSERT_TRUE(Press("btnHudSound"));
  ASSERT_TRUE(PauseAndResume());
  EXPECT_FALSE(run()->flagReady);
  Frames(kSettle);
  EXPECT_FALSE(run()->flagReady);
  Key(engine::Key::Space);
  EXPECT_TRUE(run()->flagReady);
}

TEST_F(ButtonPressTest, ButtonsInARunMakeNoBallJump) {
  Arm();
  Key(engine::Key::Space);
  ASSERT_TRUE(run()->running());
  Frames(30);
  ASSERT_TRUE(Press("btnHudSound"));
  EXPECT_FALSE(AnyBallJumps());
  ASSERT_TRUE(Press("btnHudSound"));
  EXPECT_FALSE(AnyBallJumps());
  ASSERT_TRUE(PauseAndResume());
  EXPECT_FALSE(AnyBallJumps());
  Frame();
  for (engine::Key key : {engine::Key::Space, engine::Key::Enter, engine::Key::Up}) {
    Key(key);
    EXPECT_TRUE(AnyBallJumps());
    Frames(5);
  }
}

TEST_F(ButtonPressTest, AClickBesideTheButtonsIsATap) {
  Arm();
  Key(engine::Key::Space);
  Frames(30);
  ClickPixel({480, 400});
  EXPECT_TRUE(AnyBallJumps());
}

// The press punch runs on real time: it ends under the pause panel, not when play resumes.
TEST_F(ButtonPressTest, ThePauseButtonsPunchEndsWhileTheGameIsPaused) {
  Arm();
  Key(engine::Key::Space);
  Frames(30);
  engine::GameObject* pause = scene().Find("btnHudPause");
  ASSERT_NE(pause, nullptr);
  ASSERT_TRUE(Press("btnHudPause"));
  ASSERT_EQ(scene().clock().timeScale(), 0);
  Frame();
  EXPECT_GT(pause->transform().localScale().x, 1) << "the punch plays";
  Frames(kSettle);
  EXPECT_EQ(pause->transform().localScale(), (engine::Vec3{1, 1, 1}));
}

}  // namespace
