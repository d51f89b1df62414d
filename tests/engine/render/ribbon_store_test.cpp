// Kept ribbon points stay where they were put while more are kept, past a block's room.
#include "engine/render/ribbon_store.h"

#include <gtest/gtest.h>

#include <vector>

namespace render_test {
namespace {

// The tag in x and the index in y make a point differ from the others of its run and of runs with
// other tags, so a mix-up shows.
std::vector<engine::RibbonPoint> Points(int count, float tag) {
  std::vector<engine::RibbonPoint> points(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) points[i].position = {tag, static_cast<float>(i)};
  return points;
}

TEST(RibbonStore, KeptPointsStayPutAsMoreAreKept) {
  engine::RibbonStore store;
  // The second pass fills the store again after Reset.
  for (int frame = 0; frame < 2; ++frame) {
    std::vector<std::vector<engine::RibbonPoint>> given;
    std::vector<std::span<const engine::RibbonPoint>> kept;
    for (int count : {3000, 3000, 9000, 5, 1}) {
      // The size before the push, 0 to 4, is the run's tag.
      given.push_back(Points(count, static_cast<float>(given.size())));
      kept.push_back(store.Keep(given.back()));
    }
    // Compared after the last Keep, when the earlier spans have had every chance to be disturbed,
    // and before Reset gives their room up.
    for (std::size_t r = 0; r < given.size(); ++r) {
      ASSERT_EQ(kept[r].size(), given[r].size());
      for (std::size_t i = 0; i < given[r].size(); ++i) {
        ASSERT_EQ(kept[r][i].position, given[r][i].position) << r << " " << i;
      }
    }
    store.Reset();
  }
  EXPECT_TRUE(store.Keep({}).empty());
}

}  // namespace
}  // namespace render_test
