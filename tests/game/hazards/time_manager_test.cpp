/*
 * Checks the scale that slows or stops hazards and the timed reset that returns it to 1. Each test
 * sets a scale with a duration and then lets game time pass on both sides of the expected end,
 * such as 7.9 s and 8.1 s for an 8 s freeze.
 */
#include "game/hazards/time_manager.h"

#include "support/scene_fixture.h"

namespace {

using game::TimeManager;

class TimeManagerTest : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    Build([](engine::Scene& s) { s.CreateObject("TimeManager").AddComponent<TimeManager>(); });
    Frames(1);
  }
  static float scale() { return TimeManager::instance()->enemyTimeScale(); }
};

TEST_F(TimeManagerTest, AFreezeEndsAfterItsGameTime) {
  EXPECT_EQ(scale(), 1);
  TimeManager::instance()->SetEnemyTimeScale(0, 8);
  Seconds(7.9f);
  EXPECT_EQ(scale(), 0);
  Seconds(0.2f);
  EXPECT_EQ(scale(), 1);
}

TEST_F(TimeManagerTest, ASecondFreezeRestartsTheCountdown) {
  TimeManager::instance()->SetEnemyTimeScale(0, 8);
  Seconds(5);
  TimeManager::instance()->SetEnemyTimeScale(0, 8);
  // This ends 12.9 s after the first freeze, whose own reset was due at 8 s and would have shown
  // here had it survived.
  Seconds(7.9f);
  EXPECT_EQ(scale(), 0);
  Seconds(0.2f);
  EXPECT_EQ(scale(), 1);
}

TEST_F(TimeManagerTest, AFreezeWithoutDurationHoldsAndCancelsThePendingReset) {
  TimeManager::instance()->SetEnemyTimeScale(0, 8);
  TimeManager::instance()->SetEnemyTimeScale(0, 0);
  Seconds(20);
  EXPECT_EQ(scale(), 0);
}

TEST_F(TimeManagerTest, APauseLengthensTheFreeze) {
  TimeManager::instance()->SetEnemyTimeScale(0, 8);
  scene.clock().setTimeScale(0);
  // These 10 s run with the clock stopped and use up none of the 8, so the whole countdown is
  // still ahead after the pause.
  Seconds(10);
  EXPECT_EQ(scale(), 0);
  scene.clock().setTimeScale(1);
  Seconds(8.1f);
  EXPECT_EQ(scale(), 1);
}

TEST_F(TimeManagerTest, AReloadDropsThePendingResetAndStartsAtOne) {
  TimeManager::instance()->SetEnemyTimeScale(0, 8);
  scene.RequestReload();
  Frames(1);
  EXPECT_EQ(scale(), 1);
  // The scale alone could read 1 while an old reset was still waiting to cut a later freeze short.
  EXPECT_FALSE(TimeManager::instance()->IsInvoking("ResetEnemyTimeScale"));
}

}  // namespace
