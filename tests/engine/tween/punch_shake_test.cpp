/*
 * Drives punch and shake tweens on a transform's scale and judges the recorded x values: how far
 * they swing, and that the scale returns exactly to where it began. Finite tweens are stepped to
 * their end by TraceX, while the endless one is stepped a fixed number of times and then killed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/tween/transform_tweens.h"
#include "tween_fixture.h"

namespace {

using engine::ShakeSettings;
using engine::Vec3;

using PunchShakeTest = TweenFixture;

// The scale's x every frame until the tween ends.
std::vector<float> TraceX(engine::TweenManager& tweens, engine::Transform& t) {
  std::vector<float> xs;
  // Ends when the tween does, so an endless tween must not be traced this way.
  while (tweens.IsPlaying(&t)) {
    tweens.OnTweens(1.0f / 60);
    xs.push_back(t.localScale().x);
  }
  return xs;
}

TEST_F(PunchShakeTest, PunchSwingsBothWaysWithFullElasticityAndEndsAtRest) {
  engine::Transform& t = NewTransform();
  t.setLocalScale({0.8f, 0.8f, 0.8f});
  PunchScale(tweens, t, {0.5f, 0.5f, 0.5f}, 0.5f, 10, 1);
  std::vector<float> xs = TraceX(tweens, t);
  // Rest is 0.8, so the bounds ask for a swing of 0.3 above and 0.2 below it; a one-sided punch
  // fails one of them.
  EXPECT_GT(*std::max_element(xs.begin(), xs.end()), 1.1f);
  EXPECT_LT(*std::min_element(xs.begin(), xs.end()), 0.6f);
  EXPECT_EQ(t.localScale(), Vec3(0.8f, 0.8f, 0.8f));
}

TEST_F(PunchShakeTest, PunchWithoutElasticityNeverPassesRest) {
  engine::Transform& t = NewTransform();
  PunchScale(tweens, t, {0.3f, 0.3f, 0.3f}, 0.2f, 15, 0);
  std::vector<float> xs = TraceX(tweens, t);
  EXPECT_GE(*std::min_element(xs.begin(), xs.end()), 1.0f);
  EXPECT_EQ(t.localScale(), Vec3(1, 1, 1));
}

TEST_F(PunchShakeTest, ShakeStaysWithinItsStrengthAndEndsAtRest) {
  engine::Transform& t = NewTransform();
  ShakeScale(tweens, t,
             {.duration = 0.5f, .strength = {0.5f, 0.5f, 0.5f}, .vibrato = 10, .randomness = 70});
  std::vector<float> xs = TraceX(tweens, t);
  auto [low, high] = std::minmax_element(xs.begin(), xs.end());
  // Rest 1 plus or minus the strength 0.5 gives the limits; the spread check below rejects a shake
  // that hardly moves.
  EXPECT_GE(*low, 0.5f);
  EXPECT_LE(*high, 1.5f);
  EXPECT_GT(*high - *low, 0.2f);
  EXPECT_EQ(t.localScale(), Vec3(1, 1, 1));
}

TEST_F(PunchShakeTest, EndlessWobbleReturnsToRestWhenKilledWithCompletion) {
  engine::Transform& t = NewTransform();
  ShakeScale(tweens, t,
             {.duration = 2.2f, .strength = {0.2f, 0.2f, 0.2f}, .vibrato = 2, .randomness = 65})
      .SetLoops(-1);
  // 500 steps last about 8.3 s, some 3.8 loops of 2.2 s, so the kill falls in the middle of a
  // swing.
  for (int i = 0; i < 500; ++i) tweens.OnTweens(1.0f / 60);
  EXPECT_TRUE(tweens.IsPlaying(&t));
  EXPECT_NE(t.localScale(), Vec3(1, 1, 1));
  tweens.Kill(&t, true);
  EXPECT_EQ(t.localScale(), Vec3(1, 1, 1));
}

TEST_F(PunchShakeTest, ShakeIsTheSameForTheSameSeed) {
  auto trace = [&](std::uint64_t seed) {
    // The fixture builds the manager on this generator, so reseeding it before the tween starts
    // makes the traces comparable.
    scene.random().Seed(seed);
    engine::Transform& t = NewTransform();
    ShakeScale(tweens, t, {.duration = 0.5f, .strength = {0.5f, 0.5f, 0}, .vibrato = 10});
    return TraceX(tweens, t);
  };
  EXPECT_EQ(trace(7), trace(7));
  EXPECT_NE(trace(7), trace(8));
}

}  // namespace
