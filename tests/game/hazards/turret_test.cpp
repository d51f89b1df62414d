/*
 * Checks when turrets fire, in which directions, and what their bullets do to balls. The rate and
 * angle functions are tested alone; the other tests place a turret in a scene, usually shorten its
 * fireRate to fit many shots into a short run, and watch the cannon and bullets frame by frame. A
 * turret's myTime is the clock that runs towards its next shot, and a freeze stops it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/balls/hero_shield.h"
#include "game/hazards/laser_multi_turret.h"
#include "game/hazards/laser_turret.h"
#include "game/world/block_chunk.h"
#include "hazard_fixture.h"

namespace {

using game::Turret;

class TurretTest : public testing_support::HazardFixture {};

TEST(TurretFireRate, RangesFollowTheLevel) {
  struct Case {
    int level;
    float upperFloor;
    float lo;
    float hi;
  };
  // A fixed seed gives the same draws on each run, so the check of the extremes cannot fail by
  // chance.
  engine::Random random(7);
  // Both ends fall by 1 for every 20 levels, from 2 and 4. The lower stops at 0.5 and the upper at
  // upperFloor: level 30 gives 0.5 to 2.5, and level 80 gives 0.5 to 1.5 where the plain sum would
  // be 0.
  for (Case c : {Case{0, 1.5f, 2, 4}, Case{20, 1.5f, 1, 3}, Case{30, 1.5f, 0.5f, 2.5f},
                 Case{50, 1.5f, 0.5f, 1.5f}, Case{80, 1.5f, 0.5f, 1.5f}, Case{40, 2, 0.5f, 2},
                 Case{60, 2, 0.5f, 2}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " floor " << c.upperFloor);
    float low = 100, high = 0;
    for (int i = 0; i < 2000; ++i) {
      float rate = Turret::DrawFireRate(random, c.level, c.upperFloor);
      low = std::min(low, rate);
      high = std::max(high, rate);
    }
    EXPECT_GE(low, c.lo - 1e-4f);
    EXPECT_LE(high, c.hi + 1e-4f);
    // Staying inside the range is not enough: the 2000 draws must also come close to both ends, so
    // a range that is too narrow fails.
    EXPECT_NEAR(low, c.lo, 0.02f);
    EXPECT_NEAR(high, c.hi, 0.02f);
  }
}

TEST(TurretAngle, MeasuredFromPlusXCounterClockwise) {
  struct Case {
    engine::Vec2 d;
    float angle;
  };
  // Angles run from 0 up towards 360 and are not negative, so straight down is 270 and not -90.
  for (Case c : {Case{{1, 0}, 0}, Case{{1, 1}, 45}, Case{{0, 1}, 90}, Case{{-1, 1}, 135},
                 Case{{-1, 0}, 180}, Case{{0, -1}, 270}, Case{{1, -1}, 315}}) {
    EXPECT_NEAR(Turret::ComputeAngle(c.d), c.angle, 1e-3f);
  }
}

TEST_F(TurretTest, AFloorTurretFiresAtThreeAngles) {
  BuildHazards();
  StartPlay();
  engine::GameObject& piece = Make(pieces.Turret(true), {cameraX() + 200, 250, 0});
  auto& turret = *piece.GetComponent<game::LaserTurret>();
  Frames(1);
  EXPECT_NEAR(turret.cannon->transform().localRotation(), 0, 1e-3f);
  turret.fireRate = 0.3f;
  std::set<int> angles, cannons;
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    for (game::LaserBullet* b : Bullets()) {
      angles.insert(static_cast<int>(std::lround(b->transform().rotation())));
    }
    // While the aiming tween plays, the cannon passes through angles in between; only its resting
    // angles are collected.
    if (!scene.Service<engine::TweenManager>().IsPlaying(&turret.cannon->transform())) {
      cannons.insert(static_cast<int>(std::lround(turret.cannon->transform().localRotation())));
    }
  }
  // Bullets are measured in the scene and the cannon locally, where 0 points straight up. The two
  // sets are therefore the same three directions, 90 degrees apart.
  EXPECT_EQ(angles, (std::set<int>{45, 90, 135}));
  EXPECT_EQ(cannons, (std::set<int>{-45, 0, 45}));
}

// The pool parks a turret and hands it out again chunks later: it then fires at that LEVEL's
// rate and starts its clock afresh, like a turret made there.
TEST_F(TurretTest, ATurretHandedOutAgainFiresAtTheCurrentLevelsRate) {
  BuildHazards();
  game::BlockChunk::LEVEL = 0;
  engine::GameObject& piece = Make(pieces.Turret(true), {cameraX() + 200, 250, 0});
  auto& turret = *piece.GetComponent<game::LaserTurret>();
  // Level 0 draws from 2 to 4 and level 60 from 0.5 to 1.5. The ranges do not overlap, so the
  // later check can pass only if the rate was drawn again.
  EXPECT_GE(turret.fireRate, 2);
  piece.SetActive(false);
  game::BlockChunk::LEVEL = 60;
  piece.SetActive(true);
  EXPECT_LE(turret.fireRate, 1.5f);
  EXPECT_EQ(turret.myTime, 0);
}

TEST_F(TurretTest, TheMultiTurretAngleWrapsAt360) {
  BuildHazards();
  StartPlay();
  engine::GameObject& piece = Make(pieces.MultiTurret(), {cameraX() + 200, 250, 0});
  auto& turret = *piece.GetComponent<game::LaserMultiTurret>();
  turret.fireRate = 0.5f;
  std::vector<int> seen;
  for (int i = 0; i < 60 * 6; ++i) {
    Frames(1);
    int r = static_cast<int>(std::lround(turret.r));
    // Only changes are recorded, so the many frames spent at one angle leave a single entry.
    if (seen.empty() || seen.back() != r) seen.push_back(r);
  }
  // After 360 comes 45 and not 0, since 0 is the same direction and would be fired twice in a row.
  std::vector<int> expected{0, 45, 90, 135, 180, 225, 270, 315, 360, 45, 90};
  ASSERT_GE(seen.size(), expected.size());
  seen.resize(expected.size());
  EXPECT_EQ(seen, expected);
}

TEST_F(TurretTest, FrozenTurretsHoldAndFrozenBulletsHangButLeaveTheView) {
  BuildHazards();
  StartPlay();
  engine::GameObject& piece = Make(pieces.Turret(true), {cameraX() + 200, 250, 0});
  auto& turret = *piece.GetComponent<game::LaserTurret>();
  Frames(1);
  turret.fireRate = 0.2f;
  Seconds(0.5f);
  ASSERT_FALSE(Bullets().empty());
  Freeze(true);
  Seconds(0.25f);  // an aiming tween under way still ends in its shot
  float clock = turret.myTime;
  // Counted only after the last aimed shot is out, so any further bullet would be one fired during
  // the freeze.
  std::size_t count = Bullets().size();
  engine::Vec3 before = Bullets().front()->transform().position();
  Seconds(2);
  EXPECT_EQ(turret.myTime, clock);
  EXPECT_EQ(Bullets().size(), count);
  EXPECT_EQ(Bullets().front()->transform().position(), before);
  // A frozen bullet cannot leave by itself, so it is moved past the view's top by hand; its
  // removal must work during a freeze too.
  Bullets().front()->transform().setPosition({cameraX(), follow().camVertExtent() + 40, 0});
  Frames(2);
  EXPECT_EQ(Bullets().size(), count - 1);
}

TEST_F(TurretTest, ABulletHitsOneBallAndAShieldAbsorbsIt) {
  for (bool shielded : {false, true}) {
    SCOPED_TRACE(shielded ? "shielded" : "bare");
    BuildHazards();
    StartPlay();
    engine::Vec2 at = ball(0).transform().position().xy() + engine::Vec2{200, 100};
    balls()->Spawn(at, 0.5f, {0, 0}, 150, true);
    balls()->Spawn(at, 0.5f, {0, 0}, 150, true);
    Frames(1);
    game::Hero& a = ball(1);
    game::Hero& b = ball(2);
    for (game::Hero* h : {&a, &b}) {
      auto* shield = h->gameObject().GetComponentInChildren<game::HeroShield>(true);
      shielded ? shield->ShieldUp() : shield->ShieldDown();
    }
    // Puts both balls on exactly the same spot after the frame that spawned them, so that the
    // bullet touches the two together and has to settle for one.
    b.transform().setPosition(a.transform().position());
    // The Ref turns empty once the bullet is gone, so it can be tested after the hit without
    // touching a destroyed object.
    engine::Ref<engine::GameObject> bullet(
        &scene.Instantiate(*scene.templates().Find("LaserBullet"), a.transform().position()));
    Frames(2);
    int dead = 0, unshielded = 0;
    for (game::Hero* h : {&a, &b}) {
      dead += h->isDead() ? 1 : 0;
      unshielded += h->gameObject().GetComponentInChildren<game::HeroShield>(true)->isUp() ? 0 : 1;
    }
    EXPECT_EQ(dead, shielded ? 0 : 1);
    // Bare balls both count as unshielded, giving 2 with one dead. With shields, the one that is
    // hit loses its shield and survives, giving 1 and no dead.
    EXPECT_EQ(unshielded, shielded ? 1 : 2);
    EXPECT_FALSE(bullet);
    scene.DestroyAll();
  }
}

}  // namespace
