/*
 * Holds the synthesised sound effects to common rules, split into two groups by how their level is
 * set. PlayEffects lists the clips matched by loudness under a peak cap, PeakEffects those matched
 * by peak alone. The first test joins both lists to check names, lengths and storage, and the
 * level tests then take one group each.
 */
#include "game/assets/sounds/sound_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "game/assets/sounds/effect_recipe.h"

namespace {

using game::SoundEffects;

using game::EffectRecipe;

std::vector<SoundEffects::Clip> PlayEffects() {
  return {SoundEffects::Hop(),        SoundEffects::Split(),      SoundEffects::Collect(),
          SoundEffects::CrossGoal(0), SoundEffects::CrossGoal(1), SoundEffects::CrossGoal(2),
          SoundEffects::Death(),      SoundEffects::ShieldDown(), SoundEffects::Continue()};
}

std::vector<SoundEffects::Clip> PeakEffects() {
  return {SoundEffects::LaserShot(), SoundEffects::Warp(), SoundEffects::PickUp(),
          SoundEffects::Click(),     SoundEffects::Buy(),  SoundEffects::NewBest(),
          SoundEffects::Tick()};
}

// Takes the largest absolute sample, so a negative swing counts like a positive one; an empty clip
// gives 0.
float Peak(const SoundEffects::Clip& clip) {
  float peak = 0;
  for (float s : clip->data()) peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST(SoundEffects, AreShortDistinctClips) {
  std::set<std::string> names;
  std::vector<SoundEffects::Clip> all = PlayEffects();
  for (const auto& clip : PeakEffects()) all.push_back(clip);
  for (const auto& clip : all) {
    ASSERT_TRUE(clip);
    names.insert(clip->name());
    EXPECT_FALSE(clip->isStreamed()) << clip->name();
    EXPECT_GT(clip->length(), 0.005) << clip->name();
    EXPECT_LT(clip->length(), 1.0) << clip->name();
  }
  // The set drops repeated names, so two clips sharing a name would leave fewer than the 9 + 7 =
  // 16 expected.
  EXPECT_EQ(names.size(), 16u);
}

TEST(SoundEffects, OtherEffectsShareTheCommonPeak) {
  for (const auto& clip : PeakEffects()) {
    EXPECT_NEAR(Peak(clip), EffectRecipe::kPeak, 1e-5f) << clip->name();
  }
}

TEST(SoundEffects, PlayEffectsShareTheCommonLoudnessUnderTheirPeakCap) {
  for (const auto& clip : PlayEffects()) {
    EXPECT_NEAR(EffectRecipe::Loudness(clip->data()), EffectRecipe::kPlayLoudness, 1e-4f)
        << clip->name();
    EXPECT_LE(Peak(clip), EffectRecipe::kPlayPeakCap + 1e-5f) << clip->name();
  }
}

TEST(SoundEffects, AreRenderedOnceAndShared) {
  EXPECT_EQ(SoundEffects::Hop(), SoundEffects::Hop());
  // The variant number wraps round the three goal sounds: 4 gives the same clip as 1.
  EXPECT_EQ(SoundEffects::CrossGoal(4), SoundEffects::CrossGoal(1));
}

// A song's peak plus one of the other effects stays under the mixer's limiter ceiling.
TEST(SoundEffects, OtherEffectsLeaveRoomForTheMusic) {
  // With 0.68 for the song, kPeak has to stay below 0.27.
  EXPECT_LT(EffectRecipe::kPeak + 0.68f, 0.95f);
}

}  // namespace
