#include "app/tap_list.h"

#include <gtest/gtest.h>

namespace {

TEST(TapListTest, ReadsFramesSkippingCommentsAndBlankLines) {
  auto result = app::TapList::Parse("# seed 4\n10\n\n  25 # second\n10\n");
  ASSERT_TRUE(result.frames);
  EXPECT_EQ(*result.frames, (std::set<long>{10, 25}));
}

TEST(TapListTest, RefusesALineThatIsNoFrameNumberAndSaysWhich) {
  auto result = app::TapList::Parse("10\nbanana\n");
  EXPECT_FALSE(result.frames);
  EXPECT_EQ(result.error, "line 2: 'banana' is not a frame number (a whole number from 0 up)");
  EXPECT_FALSE(app::TapList::Parse("-4\n").frames);
}

}  // namespace
