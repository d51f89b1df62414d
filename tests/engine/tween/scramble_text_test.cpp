/*
 * Steps ScrambleText tweens by hand and looks at the strings handed to the setter. One test checks
 * a half-revealed string and the final one, the other compares whole frame sequences between
 * seeds.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/tween/ease.h"
#include "tween_fixture.h"

namespace {

using ScrambleTextTest = TweenFixture;

TEST_F(ScrambleTextTest, RevealsLeftToRightOverDigitsAndEndsOnTheText) {
  std::string shown = "0";
  engine::TweenTarget target{&shown, scene.CreateObject("score").lifeToken()};
  bool done = false;
  tweens
      .ScrambleText(
          target, [&](const std::string& s) { shown = s; }, "BEST 1234", 0.5f)
      .SetEase(engine::Ease::Linear)
      .OnComplete([&] { done = true; });
  tweens.OnTweens(0.25f);
  // The string has its full length from the start. Half of 9 characters is 4.5, so four are
  // revealed and the other five, the space's place included, show digits.
  ASSERT_EQ(shown.size(), 9u);
  EXPECT_EQ(shown.substr(0, 4), "BEST");
  for (char c : shown.substr(4)) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << shown;
  tweens.OnTweens(0.25f);
  EXPECT_EQ(shown, "BEST 1234");
  EXPECT_TRUE(done);
}

TEST_F(ScrambleTextTest, SameSeedSameScramble) {
  auto run = [&](std::uint64_t seed) {
    scene.random().Seed(seed);
    std::vector<std::string> frames;
    std::string shown;
    engine::TweenTarget target{&shown, scene.CreateObject("score").lifeToken()};
    tweens.ScrambleText(
        target, [&](const std::string& s) { frames.push_back(s); }, "987654", 0.5f);
    // 40 steps are about 0.67 s, past the 0.5 s duration, so the last recorded string is the
    // finished text.
    for (int i = 0; i < 40; ++i) tweens.OnTweens(1.0f / 60);
    return frames;
  };
  std::vector<std::string> first = run(42);
  EXPECT_EQ(first, run(42));
  EXPECT_NE(first, run(43));
  EXPECT_EQ(first.back(), "987654");
}

}  // namespace
