/*
 * Moves the camera by hand and watches what the particle generator adds beyond the right edge of
 * the view. Batches and goal lines depend on the distance the camera has covered, not on time, so
 * each test sets a position, runs a frame and counts. The last test sets the static beat values
 * itself to see which particles react.
 */
#include "game/world/ticle.h"

#include <gtest/gtest.h>

#include "engine/physics/rigidbody_2d.h"
#include "game/audio/beat_detection.h"
#include "game/scene/ticle_objects.h"
#include "game/world/ticle_generator.h"
#include "support/cave_fixture.h"

namespace {

class TicleTest : public testing_support::CaveFixture {
 protected:
  // At 960 by 640 half the view is 480 wide, the figure used below to find the right edge.
  void SetUp() override { BuildCave(960, 640, &game::TicleObjects::Build); }
  static game::TicleGenerator& generator() {
    return *engine::Scene::Current()->FindObjectOfType<game::TicleGenerator>();
  }
  std::size_t Ticles() { return scene.FindObjectsOfType<game::Ticle>().size(); }
  // Particles beyond the view's right edge: the ones batches add.
  std::size_t Ahead() {
    std::size_t n = 0;
    for (game::Ticle* t : scene.FindObjectsOfType<game::Ticle>()) {
      n += t->transform().position().x > Cam().position().x + 480;
    }
    return n;
  }
  std::size_t Goals() { return scene.FindAllWithTag("Goal").size(); }
};

TEST_F(TicleTest, BatchesAreSpacedByCameraTravel) {
  std::size_t start = Ticles();
  Frames(5);
  EXPECT_EQ(Ticles(), start);  // a still camera spawns nothing
  MoveCamera(450);
  Frames(1);
  // The distance counter restarts at 0 after a batch and does not carry over the surplus.
  EXPECT_EQ(generator().lastTicle.x, 0);
  std::size_t one = Ahead();
  EXPECT_GE(one, 1u);
  EXPECT_LE(one, 4u);
  MoveCamera(640);
  Frames(1);
  // The right edge has moved from 930 to 1120 and passed the first batch, so anything still ahead
  // would have to be new.
  EXPECT_EQ(Ahead(), 0u);  // 190 more units: no batch yet
  EXPECT_EQ(generator().lastTicle.x, 190);
}

TEST_F(TicleTest, TheFirstGoalLineComesAfterTwoThousandUnits) {
  // One unit short of the limit gives no line, while exactly 2000 does.
  MoveCamera(1999);
  Frames(1);
  EXPECT_EQ(Goals(), 0u);
  MoveCamera(2000);
  Frames(1);
  ASSERT_EQ(Goals(), 1u);
  engine::Vec3 at = scene.FindWithTag("Goal")->transform().position();
  // Half the view plus 5 units puts the line just out of sight.
  EXPECT_EQ(at.x, 2000 + 480 + 5);
  EXPECT_EQ(at.y, 0);
}

TEST_F(TicleTest, BlockedSpawnPointsAreSkipped) {
  game::TicleGenerator& spawner = generator();
  EXPECT_TRUE(spawner.IsFree({100, 0}));
  for (engine::Vec2 blocked : {engine::Vec2{0, -300}, engine::Vec2{0, 300}}) {
    EXPECT_FALSE(spawner.IsFree(blocked));  // the opening stretch's floor and ceiling
  }
  // A batch whose every point is inside rock adds nothing.
  engine::GameObject& wall = scene.Instantiate(*scene.templates().Find("RockBrick"));
  wall.transform().setLocalScale({10, 12, 1});
  wall.transform().setPosition({480 + 100, 0, 0});
  MoveCamera(200);
  Frames(1);
  // The counter restarts although nothing was added, so a blocked batch is used up and not tried
  // again on the next frame.
  EXPECT_EQ(generator().lastTicle.x, 0);
  EXPECT_EQ(Ahead(), 0u);
}

TEST_F(TicleTest, BeatPushesFollowTheParticlesKind) {
  struct Case {
    bool kickParticle;
    int kick, snare;
    bool pushed;
  };
  // A value of 2 marks a beat and 1 none. Kick particles answer only to THEKICK and the others
  // only to THESNARE, so the second and fourth cases give the wrong beat and expect no push.
  for (Case c : {Case{true, 2, 1, true}, Case{true, 1, 2, false}, Case{false, 1, 2, true},
                 Case{false, 2, 1, false}}) {
    SCOPED_TRACE(c.kickParticle * 10 + c.kick);
    auto& made = scene.Instantiate(*scene.templates().Find("Ticle"), {100, 0, 0});
    auto* ticle = made.GetComponent<game::Ticle>();
    ticle->the_kick = c.kickParticle;
    ticle->last_push_dir = {1, 1};
    ticle->push = {0, 0};
    game::BeatDetection::THEKICK = c.kick;
    game::BeatDetection::THESNARE = c.snare;
    Frames(1);
    // Back to no beat, so the next case starts quiet.
    game::BeatDetection::THEKICK = 1;
    game::BeatDetection::THESNARE = 1;
    // With the last direction at (1, 1) and no push to begin with, a beat must make both parts
    // positive and also choose a new direction.
    EXPECT_EQ(ticle->push.x > 0 && ticle->push.y > 0, c.pushed);
    EXPECT_EQ(ticle->last_push_dir != engine::Vec2(1, 1), c.pushed);
    scene.Destroy(made);
  }
}

}  // namespace
