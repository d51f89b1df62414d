/*
 * Exercises the tween helpers for sprite colours, line colours and audio volume on real
 * components. Each test starts a tween, steps the manager to a known moment and compares the
 * component's own property, with the component's address as the key for IsPlaying and Kill.
 */
#include <gtest/gtest.h>

#include "engine/tween/detail/audio_tweens.h"
#include "engine/tween/render_tweens.h"
#include "tween_fixture.h"

namespace {

using engine::Color;
using engine::Ease;

using ShortcutsTest = TweenFixture;

TEST_F(ShortcutsTest, SpriteFadeKeepsTheHueAndColourTweenEndsExactly) {
  auto& fading = scene.CreateObject("a").AddComponent<engine::SpriteRenderer>();
  auto& tinted = scene.CreateObject("b").AddComponent<engine::SpriteRenderer>();
  fading.color = {0.2f, 0.4f, 0.6f, 0};
  TweenFade(tweens, fading, 1, 0.3f).SetEase(Ease::OutCubic);
  TweenColor(tweens, tinted, {0.1f, 0.7f, 0.3f, 0.9f}, 1);
  tweens.OnTweens(0.15f);
  // Half time on OutCubic gives 1 - 0.5^3 = 0.875.
  EXPECT_FLOAT_EQ(fading.color.a, 0.875f);
  EXPECT_EQ(fading.color.WithAlpha(0), Color(0.2f, 0.4f, 0.6f, 0));
  EXPECT_TRUE(tweens.IsPlaying(&tinted));
  tweens.OnTweens(1);
  EXPECT_EQ(fading.color, Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(tinted.color, Color(0.1f, 0.7f, 0.3f, 0.9f));
}

TEST_F(ShortcutsTest, LineColoursRunFromBlackToClearAtBothEnds) {
  auto& line = scene.CreateObject("flash").AddComponent<engine::LineRenderer>();
  TweenLineColors(tweens, line, Color::Black(), Color::Clear(), 0.5f).SetEase(Ease::Linear);
  tweens.OnTweens(0.25f);
  // Black is opaque, so halfway to clear on a linear curve leaves alpha 0.5.
  EXPECT_EQ(line.startColor, Color(0, 0, 0, 0.5f));
  EXPECT_EQ(line.endColor, line.startColor);
  tweens.OnTweens(0.25f);
  EXPECT_EQ(line.endColor, Color::Clear());
}

TEST_F(ShortcutsTest, VolumeFadeKilledWithoutCompletionSkipsItsCall) {
  auto& music = scene.CreateObject("music").AddComponent<engine::AudioSource>();
  bool stopped = false;
  TweenVolume(tweens, music, 0, 0.5f).OnComplete([&] { stopped = true; });
  tweens.OnTweens(0.25f);
  // Kill returns how many tweens it removed. The dropped fade's completion must stay silent even
  // while a second fade on the same source runs to its end.
  EXPECT_EQ(tweens.Kill(&music), 1);
  TweenVolume(tweens, music, 0.3f, 0.5f);
  tweens.OnTweens(0.5f);
  EXPECT_EQ(music.volume(), 0.3f);
  EXPECT_FALSE(stopped);
}

}  // namespace
