/*
 * Pins the timing rules of the tween manager: easing, delays, loops, snapping, game and real time,
 * killing and completion calls. Most tests animate a local float through the fixture's FloatTo,
 * step time with OnTweens and compare the float. The float's address is the key for IsPlaying and
 * Kill. The last tests run whole scene frames instead, to cover the clock's time scale and a
 * target object that is destroyed while its tween is running.
 */
#include "engine/tween/tween_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "tween_fixture.h"

namespace {

using engine::Ease;

using TweenManagerTest = TweenFixture;

TEST_F(TweenManagerTest, ReachesTheEndValueExactlyAndThenStops) {
  float value = 0.1f;
  int completions = 0;
  engine::Tween tween = FloatTo(value, 0.7f, 0.3f).OnComplete([&] { ++completions; });
  // 20 steps are about 0.33 s, a little past the 0.3 s duration, so the overshoot must be cut off
  // at the end value.
  for (int i = 0; i < 20; ++i) tweens.OnTweens(1.0f / 60);
  EXPECT_EQ(value, 0.7f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_EQ(tweens.playingCount(), 0u);
}

TEST_F(TweenManagerTest, EasingShapesTheMidpoint) {
  float linear = 0, byDefault = 0, outCubic = 0, inCubic = 0;
  FloatTo(linear, 100, 1).SetEase(Ease::Linear);
  FloatTo(byDefault, 100, 1);
  FloatTo(outCubic, 100, 1).SetEase(Ease::OutCubic);
  FloatTo(inCubic, 100, 1).SetEase(Ease::InCubic);
  tweens.OnTweens(0.5f);
  EXPECT_FLOAT_EQ(linear, 50);
  EXPECT_FLOAT_EQ(byDefault, 75);
  EXPECT_FLOAT_EQ(outCubic, 87.5f);
  EXPECT_FLOAT_EQ(inCubic, 12.5f);
}

TEST_F(TweenManagerTest, DelayWaitsAndTheStartIsReadWhenItEnds) {
  float value = 0;
  FloatTo(value, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  tweens.OnTweens(0.25f);
  value = 4;  // changed during the delay: the tween starts from here
  tweens.OnTweens(0.25f);
  // The delay is used up exactly here, so the tween has begun but not moved.
  EXPECT_EQ(value, 4);
  tweens.OnTweens(0.5f);
  // Half of the way from 4 to 10; a start read at creation would give 5.
  EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenManagerTest, AStoppedClockHoldsGameTimeTweensButNotRealTimeOnes) {
  float game = 0, real = 0;
  FloatTo(game, 10, 1).SetEase(Ease::Linear);
  FloatTo(real, 10, 1).SetEase(Ease::Linear).SetRealTime(true);
  // The first argument is game time and the second real time, so a zero first argument stands for
  // a stopped clock.
  tweens.OnTweens(0, 0.5f);
  EXPECT_EQ(game, 0);
  EXPECT_FLOAT_EQ(real, 5);
  tweens.OnTweens(0.25f, 0.5f);
  EXPECT_FLOAT_EQ(game, 2.5f);
  EXPECT_EQ(real, 10);
}

TEST_F(TweenManagerTest, LoopsRestartAndCountCompletions) {
  float value = 0;
  int completions = 0;
  engine::Tween tween =
      FloatTo(value, 8, 1).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completions; });
  tweens.OnTweens(1.25f);
  EXPECT_FLOAT_EQ(value, 2);  // a quarter into the second loop
  // Total time is 2.75 s: the third loop is three quarters through, and 8 * 0.75 = 6.
  tweens.OnTweens(1.5f);
  EXPECT_FLOAT_EQ(value, 6);
  EXPECT_TRUE(tween.IsPlaying());
  tweens.OnTweens(0.25f);
  EXPECT_EQ(value, 8);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, EndlessLoopsNeverComplete) {
  float value = 0;
  bool completed = false;
  engine::Tween tween = FloatTo(value, 1, 0.5f).SetLoops(-1).OnComplete([&] { completed = true; });
  // 100 s in all, or about 200 loops of 0.5 s.
  for (int i = 0; i < 1000; ++i) tweens.OnTweens(0.1f);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_FALSE(completed);
}

TEST_F(TweenManagerTest, SnappingRoundsOnTheWayAndLandsOnTheExactEnd) {
  float value = 0;
  FloatTo(value, 10.4f, 1).SetEase(Ease::Linear).SetSnapping(true);
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    tweens.OnTweens(0.3f);
    seen.push_back(value);
  }
  // The raw values are 3.12, 6.24 and 9.36. The fourth step passes the end, where 10.4 is set
  // without rounding.
  EXPECT_EQ(seen, (std::vector<float>{3, 6, 9, 10.4f}));
}

TEST_F(TweenManagerTest, KillWithCompletionSetsTheEndAndRunsTheCallOnce) {
  float value = 0;
  int completions = 0;
  engine::TweenTarget target = FloatTarget(value);
  // Two tweens share one target: this one is under way when the kill comes, the next is still in
  // its 3 s delay.
  tweens.To<float>(
      target, [&] { return value; }, [&](float v) { value = v; }, 5, 1);
  tweens
      .To<float>(
          target, [&] { return value; }, [&](float v) { value = v; }, 9, 1)
      .SetDelay(3)
      .OnComplete([&] { ++completions; });
  tweens.OnTweens(0.5f);
  // Both are counted, and the waiting tween completes too, so its end value 9 is what remains.
  EXPECT_EQ(tweens.Kill(&value, true), 2);
  EXPECT_EQ(value, 9);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens.IsPlaying(&value));
  tweens.OnTweens(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, KillWithoutCompletionLeavesTheCurrentValue) {
  float value = 0;
  bool completed = false;
  FloatTo(value, 100, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
  tweens.OnTweens(0.25f);
  EXPECT_EQ(tweens.Kill(&value), 1);
  tweens.OnTweens(1);
  EXPECT_FLOAT_EQ(value, 25);
  EXPECT_FALSE(completed);
}

TEST_F(TweenManagerTest, IsPlayingByTargetIncludesTheDelay) {
  float a = 0, b = 0;
  FloatTo(a, 1, 1).SetDelay(1);
  EXPECT_TRUE(tweens.IsPlaying(&a));
  EXPECT_FALSE(tweens.IsPlaying(&b));
  tweens.OnTweens(1.5f);
  EXPECT_TRUE(tweens.IsPlaying(&a));
  tweens.OnTweens(0.5f);
  EXPECT_FALSE(tweens.IsPlaying(&a));
}

TEST_F(TweenManagerTest, ALaterTweenOnTheSamePropertyWins) {
  float value = 0;
  FloatTo(value, 100, 1).SetEase(Ease::Linear);
  FloatTo(value, -100, 1).SetEase(Ease::Linear);
  // Both tweens finish in this one step, so the result depends on the later one writing last.
  tweens.OnTweens(2);
  EXPECT_EQ(value, -100);
}

TEST_F(TweenManagerTest, TweenStartedByACompletionRunsFromTheNextFrame) {
  float value = 0;
  // Adds a tween while the manager is still updating. It must not be stepped in that same update,
  // or value would already have left 1 at the first check.
  FloatTo(value, 1, 0.5f).OnComplete([&] { FloatTo(value, 3, 0.5f).SetEase(Ease::Linear); });
  tweens.OnTweens(0.5f);
  EXPECT_EQ(value, 1);
  tweens.OnTweens(0.25f);
  EXPECT_FLOAT_EQ(value, 2);
  tweens.OnTweens(0.25f);
  EXPECT_EQ(value, 3);
}

TEST_F(TweenManagerTest, KillingInsideACompletionCallIsSafe) {
  float first = 0, second = 0;
  FloatTo(first, 1, 0.5f).OnComplete([&] {
    // The tween being completed kills itself with completion; its call must not be entered again
    // from here.
    tweens.Kill(&first, true);
    tweens.Kill(&second);
  });
  FloatTo(second, 1, 1);
  tweens.OnTweens(0.5f);
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(tweens.IsPlaying(&second));
  tweens.OnTweens(1);
  EXPECT_LT(second, 1);
}

TEST_F(TweenManagerTest, ACompletionThatRestartsItsTargetSurvivesAKillWithCompletion) {
  float value = 0;
  // Captured by reference so that the function can name itself; it has to stay alive as long as
  // its tweens may complete.
  std::function<void()> again = [&] { FloatTo(value, 1, 1).OnComplete(again); };
  FloatTo(value, 1, 1).OnComplete(again);
  // The count is 1 because the tween started by the completion is left running. Completing that
  // one as well would start another, without end.
  EXPECT_EQ(tweens.Kill(&value, true), 1);
  EXPECT_TRUE(tweens.IsPlaying(&value));
}

TEST_F(TweenManagerTest, AHandleOutlivesItsTween) {
  float value = 0;
  engine::Tween tween = FloatTo(value, 1, 0.1f);
  tweens.OnTweens(1);
  // The tween ended in the step above, so these settings must have no effect: no revival, and no
  // immediate call of the new completion.
  tween.SetDelay(5).SetLoops(-1).OnComplete([] { FAIL(); });
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_FALSE(engine::Tween().IsPlaying());
}

TEST_F(TweenManagerTest, TimeScaleZeroHoldsTweens) {
  float value = 0;
  FloatTo(value, 1, 0.5f).SetDelay(0.1f);
  scene.clock().setTimeScale(0);
  // Frames still run here, but with no game time neither the 0.1 s delay nor the tween advances.
  Seconds(2);
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(tweens.IsPlaying(&value));
  scene.clock().setTimeScale(1);
  Seconds(1);
  EXPECT_EQ(value, 1);
}

// Owns the tweened value, so the value is freed with the object.
class Gauge : public engine::Component {
 public:
  float level = 0;
};

TEST_F(TweenManagerTest, ATweenDiesWithItsTargetObject) {
  engine::GameObject& owner = scene.CreateObject("owner");
  Gauge* gauge = &owner.AddComponent<Gauge>();
  // After the object is destroyed this serves as a plain address to look up and is not
  // dereferenced.
  const void* key = gauge;
  bool completed = false;
  tweens
      .To<float>(
          gauge, [gauge] { return gauge->level; }, [gauge](float v) { gauge->level = v; }, 1, 1)
      .OnComplete([&] { completed = true; });
  Frames(2);
  scene.Destroy(owner);
  Frames(1);  // the object is gone now: the tween must never touch it again
  EXPECT_FALSE(tweens.IsPlaying(key));
  // Even a kill with completion finds nothing, so neither the setter nor the completion call can
  // run on the freed gauge.
  EXPECT_EQ(tweens.Kill(key, true), 0);
  Seconds(2);
  EXPECT_FALSE(completed);
}

}  // namespace
