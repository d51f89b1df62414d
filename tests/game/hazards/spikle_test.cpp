/*
 * Checks how spike balls move, freeze, throb, die and take their speed from the level. PingPong is
 * tested alone as plain arithmetic; the other tests make a spikle with one behaviour, run a frame
 * so that it takes its first place, and then read its transform. LEVEL and THEKICK are static
 * inputs that the tests set by hand.
 */
#include "game/hazards/spikle.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/circle_collider_2d.h"
#include "game/audio/beat_detection.h"
#include "game/hazards/spikle_path.h"
#include "game/world/block_chunk.h"
#include "hazard_fixture.h"

namespace {

using Behav = game::Spikle::SpikleBehav;

class SpikleTest : public testing_support::HazardFixture {
 protected:
  game::Spikle& MakeSpikle(Behav behav, engine::Vec3 at) {
    return *Make(pieces.SpikeBall(behav), at).GetComponent<game::Spikle>();
  }
};

TEST(SpiklePingPong, RunsFromMinToMaxAndBack) {
  struct Case {
    float value;
    float result;
  };
  // The range is 200 wide, so a full round trip takes 400: 300 is halfway back at 0, and 450 is 50
  // into the second trip, at -50.
  for (Case c : {Case{0, -100}, Case{100, 0}, Case{200, 100}, Case{300, 0}, Case{400, -100},
                 Case{450, -50}}) {
    EXPECT_NEAR(game::Spikle::PingPong(c.value, -100, 100), c.result, 1e-3f);
  }
}

TEST_F(SpikleTest, LeftRightRunsAcrossItsTrack) {
  BuildHazards();
  game::Spikle& spikle = MakeSpikle(Behav::LeftRight, {500, 0, 0});
  Frames(1);
  EXPECT_NEAR(spikle.transform().position().x, 400, 4);
  struct Case {
    float seconds;
    float x;
  };
  // One frame has already run, so it is taken off the first wait; the case times then count from
  // the spikle's creation.
  float elapsed = kFrame;
  // At level 0 the speed is 100, so the 200-wide track takes 2 s each way: 600 at 2 s and back to
  // 400 at 4 s.
  for (Case c : {Case{1, 500}, Case{2, 600}, Case{3, 500}, Case{4, 400}}) {
    Seconds(c.seconds - elapsed);
    elapsed = c.seconds;
    EXPECT_NEAR(spikle.transform().position().x, c.x, 4) << "at " << c.seconds << " s";
    EXPECT_EQ(spikle.transform().position().y, 0);
  }
  ASSERT_NE(spikle.path(), nullptr);
  auto* track = spikle.path()->GetComponent<game::SpiklePath>();
  // The track is stored relative to the place of creation: -100 here is the 400 seen in the scene.
  EXPECT_EQ(track->line_path[0], (engine::Vec2{-100, 0}));
}

TEST_F(SpikleTest, FrozenSpikleTakesItsFirstPlaceThenStandsButThrobs) {
  BuildHazards();
  // Frozen before the spikle exists, so its first placement has to happen despite the freeze: 50 -
  // 100 = -50, the lower end of its track.
  Freeze(true);
  game::Spikle& spikle = MakeSpikle(Behav::UpDown, {300, 50, 0});
  Frames(1);
  EXPECT_NEAR(spikle.transform().position().y, -50, 2);
  engine::Vec3 held = spikle.transform().position();
  game::BeatDetection::THEKICK = 2;
  Frames(1);
  // The throb is a tween on the first child, so the spikle's own position can stay exactly still
  // while it plays.
  engine::Transform& body = *spikle.transform().GetChild(0);
  EXPECT_TRUE(scene.Service<engine::TweenManager>().IsPlaying(&body));
  Seconds(1);
  EXPECT_EQ(spikle.transform().position(), held);
}

TEST_F(SpikleTest, ATouchedSpikleTurnsTriggerAndShrinksAway) {
  BuildHazards();
  game::Spikle& spikle = MakeSpikle(Behav::Static, {300, 0, 0});
  Frames(1);
  auto* collider = spikle.gameObject().GetComponent<engine::CircleCollider2D>();
  EXPECT_FALSE(collider->isTrigger());
  spikle.isDead(true);
  Frames(1);
  EXPECT_TRUE(collider->isTrigger());
  // Long enough for the shrink to finish. The object stays in the scene at zero scale and is not
  // destroyed.
  Seconds(0.35f);
  EXPECT_EQ(spikle.transform().localScale(), (engine::Vec3{0, 0, 0}));
  EXPECT_FALSE(spikle.gameObject().isDestroyed());
}

TEST_F(SpikleTest, SpeedRisesWithTheLevelAndIsFixedAtCreation) {
  struct Case {
    int level;
    float speed;
  };
  BuildHazards();
  // The speed is 100 plus 2 per level, capped at 200: level 25 gives 150, and 50 and 70 both give
  // 200.
  for (Case c : {Case{0, 100}, Case{25, 150}, Case{50, 200}, Case{70, 200}}) {
    game::BlockChunk::LEVEL = c.level;
    game::Spikle& spikle = MakeSpikle(Behav::Circle, {300, 0, 0});
    // Reset before the first frame: a speed read any later than creation would come out as 100 in
    // every case.
    game::BlockChunk::LEVEL = 0;
    Frames(1);
    EXPECT_EQ(spikle.speed(), c.speed) << "level " << c.level;
  }
}

}  // namespace
