/*
 * Tests a single ball's reactions to hits, spikes and goal lines by calling its handlers directly,
 * without waiting for physics contacts. Live builds a scene and hands out its ball, and MakeGoal
 * supplies goal lines to pass to the trigger handler. The last test instead lets frames run and
 * follows the ball's flight.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/balls/hero_shield.h"
#include "game/flow/goal_line.h"
#include "game/hazards/spikle.h"
#include "support/ball_scene_fixture.h"

namespace {

class HeroTest : public testing_support::BallSceneFixture {
 protected:
  // The reference lasts until the scene is destroyed, so tests that loop fetch a new ball on each
  // pass.
  game::Hero& Live() {
    BuildBalls();
    return ball(0);
  }
  static game::HeroShield& ShieldOf(game::Hero& h) {
    return *h.gameObject().GetComponentInChildren<game::HeroShield>(true);
  }
  // Runs a frame before returning, which also moves the ball and the rest of the scene on by one
  // frame.
  engine::GameObject& MakeGoal() {
    engine::GameObject& goal = scene.CreateObject("goal");
    goal.setTag("Goal");
    goal.AddComponent<game::GoalLine>();
    Frames(1);
    return goal;
  }
};

TEST_F(HeroTest, ShieldRulesWithForceDead) {
  struct Case {
    bool shield;
    bool forceDead;
    bool dies;
  };
  // A shield absorbs an ordinary hit and is used up by it; a forced hit kills through it. In each
  // case the shield is down afterwards.
  for (Case c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true},
                 Case{false, true, true}}) {
    SCOPED_TRACE(testing::Message() << "shield " << c.shield << " forceDead " << c.forceDead);
    game::Hero& h = Live();
    if (c.shield) h.ShieldUp();
    h.TakeHit(c.forceDead);
    EXPECT_EQ(h.isDead(), c.dies);
    EXPECT_FALSE(ShieldOf(h).isUp());
    EXPECT_EQ(h.gameObject().layer(), scene.layers().NameToLayer(c.dies ? "HeroDead" : "Hero"));
    scene.DestroyAll();
  }
}

TEST_F(HeroTest, SpikleHitsOnlyLiveBallsAndAShieldSavesTheBall) {
  game::Hero& h = Live();
  h.ShieldUp();
  // Each touch uses a new spike and reports whether that spike died. The first costs the shield,
  // the second kills the ball, and the third leaves the spike alive because the ball is already
  // dead.
  auto touch = [&] {
    engine::GameObject& spike = scene.CreateObject("spikle");
    spike.setTag("Spikle");
    auto& spikle = spike.AddComponent<game::Spikle>();
    engine::Collision contact;
    contact.other = &spike;
    h.OnCollisionEntry(contact);
    return spikle.isDead();
  };
  EXPECT_TRUE(touch());
  EXPECT_FALSE(h.isDead());
  EXPECT_TRUE(touch());
  EXPECT_TRUE(h.isDead());
  EXPECT_FALSE(touch());
}

TEST_F(HeroTest, OnDieIsRaisedExactlyOnce) {
  struct Case {
    const char* name;
    bool killFirst;
  };
  for (Case c : {Case{"died, then removed", true}, Case{"removed alive", false}}) {
    SCOPED_TRACE(c.name);
    game::Hero& h = Live();
    StartPlay();
    int raised = 0;
    h.onDie = [&raised](game::Hero&) { ++raised; };
    // A death followed by Die and Garbage must still notify once, and so must Garbage on a living
    // ball. The callback refers to a counter local to this pass, so the scene is destroyed before
    // the pass ends.
    if (c.killFirst) {
      h.TakeHit(false);
      Frames(2);
      h.Die();
    }
    h.Garbage();
    EXPECT_EQ(raised, 1);
    scene.DestroyAll();
  }
}

TEST_F(HeroTest, ScoresOncePerGoalLine) {
  game::Hero& h = Live();
  engine::GameObject& first = MakeGoal();
  h.OnTriggerEntry(first);
  // The ball keeps the mark of the goal it last scored on, so touching the same line again adds
  // nothing.
  h.OnTriggerEntry(first);
  EXPECT_EQ(run()->score, 1);
  EXPECT_EQ(h.goal_mark, first.GetComponent<game::GoalLine>()->mark);
  h.OnTriggerEntry(MakeGoal());
  EXPECT_EQ(run()->score, 2);
}

TEST_F(HeroTest, GoalsRaiseTheSpeedCapUpTo400) {
  game::Hero& h = Live();
  // Starting 10 below the limit, the first goal reaches 400 and the second cannot go beyond it,
  // though it still scores.
  h.maxSpeed = 390;
  h.OnTriggerEntry(MakeGoal());
  EXPECT_EQ(h.maxSpeed, 400);
  h.OnTriggerEntry(MakeGoal());
  EXPECT_EQ(h.maxSpeed, 400);
  EXPECT_EQ(run()->score, 2);
}

TEST_F(HeroTest, DeadBallDoesNotScore) {
  game::Hero& h = Live();
  h.TakeHit(true);
  h.OnTriggerEntry(MakeGoal());
  EXPECT_EQ(run()->score, 0);
}

TEST_F(HeroTest, TapMakesAHopAndTheBallFallsOutOfViewInAboutASecond) {
  game::Hero& h = Live();
  StartPlay();
  float top = 0;
  // The loop ends when the ball drops below -337, or after 240 frames so that a ball that never
  // falls cannot hang the test. It sends no input of its own, so the hop comes from StartPlay. The
  // bounds ask for a rise of 2 to 4 ball diameters and a fall within one to two seconds.
  int frames = 0;
  // Out of view once its top is below the view's bottom edge.
  while (h.transform().position().y > -320 - 17 && frames < 240) {
    Frames(1);
    ++frames;
    top = std::max(top, h.transform().position().y);
  }
  EXPECT_GT(top, 68);
  EXPECT_LT(top, 136);
  EXPECT_GT(frames, 60);
  EXPECT_LT(frames, 120);
}

}  // namespace
