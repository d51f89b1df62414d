// Building the scene and running its frames paints no art: every picture is painted when a frame
// first draws it, so the first screen pays only for what it shows.
#include <algorithm>

#include "game/assets/art_cache.h"
#include "played_game.h"

namespace {

class StartCostTest : public PlayedGame {};

TEST_F(StartCostTest, TheBuildPaintsNothingAndTheTitlePaintsOnlyWhatItShows) {
  // Headless frames draw nothing unless asked, so the title comes up unpainted.
  Launch();
  auto textures = game::ArtCache::Textures();
  ASSERT_GT(textures.size(), 40u);
  auto painted = [&] {
    return std::count_if(textures.begin(), textures.end(),
                         [](const auto& t) { return t->painted(); });
  };
  EXPECT_EQ(painted(), 0);
  runtime().renderer().setDrawEveryFrame(true);
  Frames(3);
  EXPECT_GT(painted(), 0);
  EXPECT_LT(painted(), static_cast<long>(textures.size()) / 2);
}

}  // namespace
