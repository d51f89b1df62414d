// A snapshot of a region answers circle queries as the world does: inside the region, at its
// edges, past them (the world answers) and for masks it was not taken with.
#include "engine/physics/overlap_snapshot.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

class OverlapSnapshotTest : public PhysicsFixture {};

TEST_F(OverlapSnapshotTest, AnswersAsTheWorldOverAGridOfCircles) {
  int rock = scene.layers().Add("Block");
  int spike = scene.layers().Add("Spike");
  int other = scene.layers().Add("Ticle");
  auto wall = [&](Vec2 at, Vec2 size, int layer, float degrees) {
    GameObject& object = Wall("wall", at, size);
    object.transform().setRotation(degrees);
    object.setLayer(layer);
  };
  wall({0, -200}, {400, 64}, rock, 0);
  wall({120, 40}, {64, 64}, rock, 30);
  wall({-90, 150}, {30, 90}, spike, 0);
  wall({300, 0}, {64, 64}, rock, 0);  // beyond the region: only the world sees it
  wall({0, 0}, {40, 40}, other, 0);   // a layer the snapshot was not taken with
  Ball("ball", {-150, -60}, 30).setLayer(spike);
  std::uint32_t taken = scene.layers().Mask({"Block", "Spike"});
  engine::OverlapSnapshot near;
  near.Take(world, {-250, -250}, {250, 250}, taken);
  int hits = 0;
  for (std::uint32_t mask : {scene.layers().Mask({"Block"}), scene.layers().Mask({"Spike"}), taken,
                             scene.layers().Mask({"Block", "Ticle"})}) {
    for (float y = -260; y <= 260; y += 13) {
      for (float x = -260; x <= 360; x += 11) {
        for (float radius : {5.0f, 24.0f}) {
          bool expected = world.OverlapCircle({x, y}, radius, mask) != nullptr;
          hits += expected;
          ASSERT_EQ(near.Circle({x, y}, radius, mask), expected)
              << "at " << x << ", " << y << " radius " << radius << " mask " << mask;
        }
      }
    }
  }
  EXPECT_GT(hits, 100);
}

}  // namespace
}  // namespace physics_test
