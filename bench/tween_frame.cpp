// One frame of 1,000 running tweens: moves, scales, turns, punches, shakes and a colour fade,
// all looping endlessly so the count stays put.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/color.h"
#include "engine/core/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace {

// Starts 1,000 endless tweens of six kinds, each on an object of its own, and times one manager
// step over all of them. StartTween picks the kind from the index, so the kinds are spread evenly:
// 167 each of the first four and 166 of the last two.
constexpr int kTweens = 1000;

void StartTween(engine::TweenManager& tweens, engine::Transform& t, engine::Color& color, int i) {
  float f = static_cast<float>(i);
  switch (i % 6) {
    case 0:
      TweenMove(tweens, t, {f, -f, 0}, 1.5f).SetLoops(-1);
      break;
    case 1:
      TweenScale(tweens, t, {2, 2, 1}, 0.7f).SetEase(engine::Ease::OutCubic).SetLoops(-1);
      break;
    case 2:
      TweenLocalRotate(tweens, t, 350, 0.9f).SetLoops(-1);
      break;
    case 3:
      PunchScale(tweens, t, {0.3f, 0.3f, 0.3f}, 0.5f, 10, 1).SetLoops(-1);
      break;
    case 4:
      ShakeScale(tweens, t, {.duration = 2.2f, .strength = {0.2f, 0.2f, 0.2f}, .vibrato = 2})
          .SetLoops(-1);
      break;
    default:
      tweens
          .To<float>(
              engine::TweenTarget(&color, t.gameObject().lifeToken()), [&color] { return color.a; },
              [&color](float a) { color.a = a; }, 0, 0.3f)
          .SetLoops(-1);
  }
}

void BM_TweenFrame(benchmark::State& state) {
  engine::Scene scene;
  engine::TweenManager tweens(scene.random());
  // Sized in full up front, because the fade tweens keep references to its elements and growing
  // the vector would leave them dangling.
  std::vector<engine::Color> colors(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    StartTween(tweens, scene.CreateObject("target").transform(), colors[i], i);
  }
  for (auto _ : state) {
    // The step is a fixed 1/60 s whatever the real time taken, so each iteration advances the
    // tweens equally.
    tweens.OnTweens(1.0f / 60);
    // Makes the compiler treat memory as read here, so the tweens' writes can't be dropped.
    benchmark::ClobberMemory();
  }
  state.counters["tweens"] = static_cast<double>(tweens.playingCount());
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
