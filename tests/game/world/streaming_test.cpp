#include <gtest/gtest.h>

#include "game/flow/game_world.h"
#include "game/scene/ticle_objects.h"
#include "support/cave_fixture.h"

namespace {

class StreamingTest : public testing_support::CaveFixture {};

// A camera gliding right at a ball's top speed for a few minutes: everything made ahead is
// released behind, so the scene's object count levels off.
TEST_F(StreamingTest, ObjectCountStaysFlatWhileTheCameraTravels) {
  BuildCave(1920, 1080, &game::TicleObjects::Build);
  Live();
  constexpr float kSpeed = 400;
  std::vector<std::size_t> counts;
  for (int second = 1; second <= 180; ++second) {
    for (int f = 0; f < 60; ++f) {
      MoveCamera(Cam().position().x + kSpeed / 60);
      Frames(1);
    }
    if (second % 30 == 0) counts.push_back(scene.objectCount());
  }
  EXPECT_GT(game::GameWorld::instance()->iChunk, 30);
  std::size_t low = *std::min_element(counts.begin() + 1, counts.end());
  std::size_t high = *std::max_element(counts.begin() + 1, counts.end());
  EXPECT_LT(high, low + low / 5) << "object count grew: " << testing::PrintToString(counts);
  RecordProperty("object_counts", testing::PrintToString(counts));
}

}  // namespace
