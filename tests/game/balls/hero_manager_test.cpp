/*
 * Tests how the manager of the balls places, grows, splits and loses them, in a scene built anew
 * for each test or table row. BuildBalls supplies a first ball, Spawn adds more, and Garbage takes
 * one out, after which ball(0) means the next one in the list. Time matters to the loss series and
 * the magnet, so those tests advance the scene clock between calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/rigidbody_2d.h"
#include "game/balls/hero_magnet.h"
#include "game/balls/hero_shield.h"
#include "game/services/game_center_manager.h"
#include "support/ball_scene_fixture.h"

namespace {

class HeroManagerTest : public testing_support::BallSceneFixture {};

struct FreeHeightCase {
  const char* name;
  std::vector<std::pair<engine::Vec2, engine::Vec2>> blocks;  // centre, size
  float expected;
};

// The expected heights fit a ball of radius 17 tried at 0 and then outward in steps of 34, upward
// first. A bar reaching 20 blocks 34, where the ball's lower edge is at 17, and leaves 68 free.
// With -200..250 blocked, the first fit is -238, the seventh step down; with -250..250 blocked
// nothing fits and 0 is used.
TEST_F(HeroManagerTest, FirstSpawnTakesTheFirstFreeHeightOrZero) {
  const std::vector<FreeHeightCase> cases = {
      {"nothing around", {}, 0},
      {"blocks over -250..250", {{{0, 0}, {200, 500}}}, 0},
      {"one bar at the middle", {{{0, 0}, {200, 40}}}, 68},
      {"bar from -20 up to 120", {{{0, 50}, {200, 140}}}, -68},
      {"blocks over -200..250", {{{0, 25}, {200, 450}}}, -238},
  };
  for (const FreeHeightCase& c : cases) {
    SCOPED_TRACE(c.name);
    BuildBalls([&c](engine::Scene& s) {
      for (auto& [center, size] : c.blocks) AddBlock(s, center, size);
    });
    // A frame has to pass before FirstSpawn, because until the camera knows its extent the ball is
    // simply put at 0.
    Frames(1);
    // Removes the boot ball, so that ball(0) below is the one FirstSpawn made.
    ball(0).Garbage();
    balls()->FirstSpawn(true);
    ASSERT_EQ(balls()->heroes().size(), 1u);
    game::Hero& h = ball(0);
    EXPECT_EQ(h.transform().position().y, c.expected);
    EXPECT_EQ(h.grow, 0.5f);
    EXPECT_TRUE(h.gameObject().GetComponentInChildren<game::HeroShield>(true)->isUp());
    scene.DestroyAll();
  }
}

TEST_F(HeroManagerTest, BootBallStandsAtZeroBeforeTheCameraKnowsItsExtent) {
  // The block covers height 0 and still the ball stands there, as no frame has run; unlike after
  // FirstSpawn(true), its shield is down.
  BuildBalls([](engine::Scene& s) { AddBlock(s, {0, 0}, {200, 40}); });
  EXPECT_EQ(ball(0).transform().position().y, 0);
  EXPECT_FALSE(ball(0).gameObject().GetComponentInChildren<game::HeroShield>(true)->isUp());
}

TEST_F(HeroManagerTest, SplitsOnTheSixteenthParticleInFloatArithmetic) {
  BuildBalls();
  game::Hero& h = ball(0);
  // Each call adds 0.02. Exactly, 0.5 + 15 × 0.02 would reach the splitting size of 0.8, but the
  // float sum stops at 0.7999997, so it takes a sixteenth. Adding in another order or precision
  // could move the split.
  for (int i = 0; i < 15; ++i) balls()->GrowOne(2, h);
  EXPECT_EQ(h.grow, 0.7999997f);
  EXPECT_EQ(balls()->heroes().size(), 1u);
  balls()->GrowOne(2, h);
  EXPECT_EQ(balls()->heroes().size(), 2u);
  EXPECT_EQ(h.grow, 0.5f);
}

TEST_F(HeroManagerTest, SplitThresholdTable) {
  struct Case {
    float grow;
    float after;
    std::size_t balls;
  };
  // 0.79 + 0.02 passes 0.8 and splits, setting both balls to 0.5; 0.78 + 0.02 rounds to 0.79999995
  // and does not.
  for (Case c : {Case{0.79f, 0.5f, 2}, Case{0.78f, 0.79999995f, 1}}) {
    SCOPED_TRACE(c.grow);
    BuildBalls();
    game::Hero& h = ball(0);
    h.grow = c.grow;
    h.rb2d->setVelocity({120, -40});
    balls()->GrowOne(2, h);
    EXPECT_EQ(h.grow, c.after);
    ASSERT_EQ(balls()->heroes().size(), c.balls);
    if (c.balls == 2) {
      game::Hero& clone = ball(1);
      engine::Vec2 gap = clone.transform().position().xy() - h.transform().position().xy();
      // The clone appears 34 away, two ball radii of 17, and carries on with the same velocity and
      // speed cap.
      EXPECT_NEAR(gap.Length(), 34, 1e-3);
      EXPECT_NEAR(clone.rb2d->velocity().x, 120, 1e-3);
      EXPECT_NEAR(clone.rb2d->velocity().y, -40, 1e-3);
      EXPECT_EQ(clone.grow, 0.5f);
      EXPECT_EQ(clone.maxSpeed, h.maxSpeed);
    }
    scene.DestroyAll();
  }
}

TEST_F(HeroManagerTest, GetPlayerPicksTheRightmostAndTheEarlierOnTies) {
  struct Case {
    float first, second;
    int expected;
  };
  BuildBalls();
  balls()->Spawn({0, 0}, 0.5f, {0, 0}, 0, true);
  // The row with -10 and -5 expects ball 0 although ball 1 is further right, so the rightmost rule
  // does not cover two balls left of 0.
  for (Case c : {Case{-10, -5, 0}, Case{5, 5, 0}, Case{5, 10, 1}, Case{10, 5, 0}}) {
    ball(0).transform().setPosition({c.first, 0, 0});
    ball(1).transform().setPosition({c.second, 0, 0});
    EXPECT_EQ(balls()->GetPlayer(), &ball(c.expected).gameObject()) << c.first << " " << c.second;
  }
}

TEST_F(HeroManagerTest, LossSeriesCountsQuickLossesOnly) {
  BuildBalls();
  // Seven balls in all, so that five losses never remove the last one.
  for (int i = 0; i < 6; ++i) balls()->Spawn({0, 0}, 0.5f, {0, 0}, 0, true);
  struct Loss {
    float at;
    int series;
  };
  // Gaps of 0.5 s and 0.9 s extend the series, while 1.6 s breaks it. The late loss sets it to 0
  // rather than 1, and the next quick one counts as 1.
  for (Loss loss :
       {Loss{10.0f, 1}, Loss{10.5f, 2}, Loss{11.4f, 3}, Loss{13.0f, 0}, Loss{13.5f, 1}}) {
    Seconds(loss.at - static_cast<float>(scene.clock().time()));
    ball(0).Garbage();
    EXPECT_EQ(balls()->lossSeries(), loss.series) << loss.at;
  }
}

TEST_F(HeroManagerTest, FiveQuickLossesReportTheKillRow) {
  BuildBalls();
  for (int i = 0; i < 6; ++i) balls()->Spawn({0, 0}, 0.5f, {0, 0}, 0, true);
  // The list is static and may hold entries from earlier tests, so it is emptied before counting.
  game::GameCenterManager::tempUnlocked->clear();
  for (int i = 0; i < 5; ++i) {
    ball(0).Garbage();
    Frames(1);
  }
  EXPECT_EQ(game::GameCenterManager::tempUnlocked->size(), 1u);
}

TEST_F(HeroManagerTest, LastBallLeavingEndsTheRun) {
  BuildBalls();
  StartPlay();
  ball(0).Garbage();
  EXPECT_TRUE(balls()->heroes().empty());
  EXPECT_FALSE(run()->flagEnabled);
}

TEST_F(HeroManagerTest, SecondMagnetRestartsTheFullDuration) {
  BuildBalls();
  balls()->MagnetAll(12);
  Seconds(10);
  // Renewed at 10 s, the magnet runs until 22 s. It is still up at 21.5 s, past the first 12, and
  // down at 22.5 s, so durations are replaced and not summed to 24. The ball spawned after the
  // call gets no magnet.
  balls()->MagnetAll(12);
  balls()->Spawn({0, 0}, 0.5f, {0, 0}, 0, false);
  Seconds(11.5f);
  auto magnetUp = [](game::Hero& h) {
    return h.gameObject().GetComponentInChildren<game::HeroMagnet>(true)->isUp();
  };
  EXPECT_TRUE(magnetUp(ball(0)));
  EXPECT_FALSE(magnetUp(ball(1)));
  Seconds(1);
  EXPECT_FALSE(magnetUp(ball(0)));
}

}  // namespace
