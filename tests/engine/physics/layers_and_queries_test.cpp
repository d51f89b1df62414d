/*
 * Checks that layer masks, the layer collision matrix and exact shape tests decide what queries
 * find and what bodies touch. The fixture registers three layers and turns off one pair, and the
 * tests move objects between layers and look for the effect, often with no step in between.
 * Expected hits and misses come from plain distances between centres, corners and radii.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

class LayersAndQueries : public PhysicsFixture {
 protected:
  LayersAndQueries() {
    hero = scene.layers().Add("Hero");
    dead = scene.layers().Add("HeroDead");
    block = scene.layers().Add("Block");
    // Just this pair is turned off, so a hero ball still lands on a block. Tests use the two
    // layers as opposites by changing nothing but the layer.
    world.SetLayerCollision(dead, block, false);
  }
  std::uint32_t Mask(std::initializer_list<std::string_view> names) {
    return scene.layers().Mask(names);
  }
  int hero = 0, dead = 0, block = 0;
};

TEST_F(LayersAndQueries, MasksFilterCircleAndPointQueries) {
  GameObject& rock = Wall("rock", {0, 0}, {64, 64});
  rock.setLayer(block);
  // The circle reaches down to y = 60 - 34 = 26, below the rock's top edge at 32, so geometry
  // always allows a hit here and the mask alone decides the result.
  EXPECT_EQ(world.OverlapCircle({0, 60}, 34, Mask({"Block"})),
            rock.GetComponent<engine::Collider2D>());
  EXPECT_EQ(world.OverlapCircle({0, 60}, 34, Mask({"Hero"})), nullptr);
  // A mask with several layers accepts a collider on any one of them.
  EXPECT_NE(world.OverlapPoint({10, 10}, Mask({"Hero", "Block"})), nullptr);
  EXPECT_EQ(world.OverlapPoint({10, 10}, Mask({"Hero"})), nullptr);
  rock.setLayer(hero);  // at once, no step in between
  EXPECT_EQ(world.OverlapPoint({10, 10}, Mask({"Block"})), nullptr);
  EXPECT_NE(world.OverlapPoint({10, 10}, Mask({"Hero"})), nullptr);
}

struct Probe {
  // Becomes part of the generated test's name, so it must be unique within the list and hold just
  // letters, digits and underscores.
  const char* name;
  Vec2 at;
  float radius;  // 0: a point test
  bool hits;
};

class ExactShapes : public PhysicsFixture, public ::testing::WithParamInterface<Probe> {};

// Probes inside the bounding boxes but outside the shapes miss.
TEST_P(ExactShapes, QueriesTestTheShapesNotTheirBoxes) {
  Wall("rock", {0, 0}, {64, 64});
  Ball("ball", {200, 0}, 34);
  const Probe& probe = GetParam();
  auto* found =
      probe.radius > 0 ? world.OverlapCircle(probe.at, probe.radius) : world.OverlapPoint(probe.at);
  EXPECT_EQ(found != nullptr, probe.hits);
}

// The rock's corner is at (32, 32). From (50, 50) it is 18 * sqrt(2) = 25.5 away, beyond the
// radius of 20 although the boxes overlap; from (45, 45) it is 18.4, a hit. The point (230, 30) is
// 42.4 from the ball's centre, outside its radius of 34 but inside its box, while (220, 20) is
// 28.3 away and hits.
INSTANTIATE_TEST_SUITE_P(Probes, ExactShapes,
                         ::testing::Values(Probe{"circle_off_corner", {50, 50}, 20, false},
                                           Probe{"circle_on_corner", {45, 45}, 20, true},
                                           Probe{"circle_on_edge", {0, 50}, 20, true},
                                           Probe{"point_in_ball_box_corner", {230, 30}, 0, false},
                                           Probe{"point_in_ball", {220, 20}, 0, true},
                                           Probe{"point_in_rock", {31, -31}, 0, true},
                                           Probe{"point_outside", {100, 0}, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayersAndQueries, MatrixStopsContactsBetweenLayers) {
  world.setGravity({0, -640});
  GameObject& floor = Wall("floor", {0, -32}, {640, 64});
  floor.setLayer(block);
  GameObject& alive = Ball("alive", {-100, 100});
  alive.setLayer(hero);
  GameObject& ghost = Ball("ghost", {100, 100});
  ghost.setLayer(dead);
  Steps(50);
  EXPECT_NEAR(Position(alive).y, 34.0f, 1.5f);
  // Nothing holds the ghost, so one second of fall takes it about 320 units down, well past the
  // floor's underside at -64.
  EXPECT_LT(Position(ghost).y, -100.0f);
  EXPECT_FALSE(world.GetLayerCollision(dead, block));
  EXPECT_TRUE(world.GetLayerCollision(hero, block));
}

TEST_F(LayersAndQueries, LayerChangeTakesEffectAtOnce) {
  world.setGravity({0, -640});
  GameObject& floor = Wall("floor", {0, -32}, {640, 64});
  floor.setLayer(block);
  GameObject& ball = Ball("ball", {0, 100});
  ball.setLayer(hero);
  Steps(50);  // resting, and asleep by now
  ASSERT_NEAR(Position(ball).y, 34.0f, 1.5f);
  ball.setLayer(dead);
  // The sleeping ball must wake on the layer change alone. In 0.3 s it then falls about 29 units,
  // from 34 to near 5; a ball left asleep would stay at 34.
  Steps(15);
  EXPECT_LT(Position(ball).y, 20.0f);
}

TEST_F(LayersAndQueries, QueriesSeeObjectsMovedOrMadeInTheSamePhase) {
  GameObject& rock = Wall("rock", {0, 0}, {64, 64});
  Steps(1);
  Ball("fresh", {300, 0});
  EXPECT_NE(world.OverlapPoint({300, 0}), nullptr);  // a new body is found at once
  rock.transform().setPosition({500, 0, 0});
  // Hands the changed transform to the physics world without running a step, so the query is asked
  // about the new place rather than the old one.
  world.SyncTransforms();
  EXPECT_EQ(world.OverlapPoint({0, 0}), nullptr);
  EXPECT_NE(world.OverlapPoint({500, 0}), nullptr);
}

// A crowd of balls on one layer around a few pieces on another: a query on either layer finds
// exactly what a walk through every collider would.
TEST_F(LayersAndQueries, QueriesAmongACrowdOnAnotherLayer) {
  // The centres fill x from 0 to 6 and y from 0 to 9, so with a radius of 34 every ball covers the
  // origin. A query there meets 70 candidates that a Block mask has to pass over.
  for (int i = 0; i < 70; ++i) Ball("crowd", {float(i % 7), float(i / 7)}).setLayer(hero);
  Wall("corner", {50, 50}, {64, 64}).setLayer(block);
  // The corner piece starts at (18, 18), 25.5 from the origin: just out of reach for radius 24,
  // though within the circle's box.
  EXPECT_EQ(world.OverlapCircle({0, 0}, 24, Mask({"Block"})), nullptr);  // boxes touch, shapes not
  EXPECT_NE(world.OverlapCircle({0, 0}, 24, Mask({"Hero"})), nullptr);
  GameObject& near = Wall("near", {0, 0}, {20, 20});
  near.setLayer(block);
  EXPECT_EQ(&world.OverlapCircle({0, 0}, 24, Mask({"Block"}))->gameObject(), &near);
  // Radius 34 reaches the corner piece as well. Either may be returned, so the test asks just for
  // a hit and not for a particular object.
  EXPECT_NE(world.OverlapCircle({0, 0}, 34, Mask({"Block"})), nullptr);  // both pieces
  // Relayering must both remove the piece from its old layer's results and add it to the new
  // one's, which the next two queries check separately.
  near.setLayer(dead);
  EXPECT_EQ(world.OverlapCircle({0, 0}, 24, Mask({"Block"})), nullptr);
  EXPECT_EQ(&world.OverlapCircle({0, 0}, 24, Mask({"HeroDead"}))->gameObject(), &near);
}

}  // namespace
}  // namespace physics_test
