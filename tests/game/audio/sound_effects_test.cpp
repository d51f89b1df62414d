#include "game/assets/sounds/sound_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "game/assets/sounds/effect_recipe.h"

namespace {

using game::SoundEffects;

std::vector<SoundEffects::Clip> AllEffects() {
  return {SoundEffects::Hop(),        SoundEffects::Split(),      SoundEffects::Collect(),
          SoundEffects::CrossGoal(0), SoundEffects::CrossGoal(1), SoundEffects::CrossGoal(2),
          SoundEffects::Death(),      SoundEffects::ShieldDown(), SoundEffects::LaserShot(),
          SoundEffects::Warp(),       SoundEffects::PickUp(),     SoundEffects::Click(),
          SoundEffects::Buy(),        SoundEffects::NewBest(),    SoundEffects::Tick(),
          SoundEffects::Continue()};
}

TEST(SoundEffects, AreShortDistinctClipsAtTheCommonPeak) {
  std::set<std::string> names;
  for (const auto& clip : AllEffects()) {
    ASSERT_TRUE(clip);
    names.insert(clip->name());
    EXPECT_FALSE(clip->isStreamed()) << clip->name();
    EXPECT_GT(clip->length(), 0.005) << clip->name();
    EXPECT_LT(clip->length(), 1.0) << clip->name();
    float peak = 0;
    for (float s : clip->data()) peak = std::max(peak, std::fabs(s));
    EXPECT_NEAR(peak, game::EffectRecipe::kPeak, 1e-5f) << clip->name();
  }
  EXPECT_EQ(names.size(), 16u);
}

TEST(SoundEffects, AreRenderedOnceAndShared) {
  EXPECT_EQ(SoundEffects::Hop(), SoundEffects::Hop());
  EXPECT_EQ(SoundEffects::CrossGoal(4), SoundEffects::CrossGoal(1));
}

// A song's peak plus an effect's stays under the mixer's limiter ceiling.
TEST(SoundEffects, LeaveRoomForTheMusic) {
  EXPECT_LT(game::EffectRecipe::kPeak + 0.68f, 0.95f);
}

}  // namespace
