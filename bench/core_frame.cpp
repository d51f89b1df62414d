// One frame of the loop with 10,000 active components that each have a frame step, and with
// 10,000 of which one in ten has one (most components of the game have no per-frame step).
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"

namespace {

class Ticker : public engine::Component {
 public:
  void OnFrame() override { value += scene().clock().deltaTime(); }
  float value = 0;
};

class Idle : public engine::Component {};

// Times frames of a scene of 1,000 objects with ten components each, `tickers` of them
// stepping every frame.
void TimeFrames(benchmark::State& state, int tickers) {
  engine::Scene scene;
  scene.SetBuilder([tickers](engine::Scene& s) {
    for (int i = 0; i < 1000; ++i) {
      auto& object = s.CreateObject("object");
      for (int c = 0; c < 10; ++c) {
        if (c < tickers) {
          object.AddComponent<Ticker>();
        } else {
          object.AddComponent<Idle>();
        }
      }
    }
  });
  scene.Load();
  scene.RunFrame(1.0f / 60.0f);
  for (auto _ : state) {
    scene.input().BeginFrame();
    scene.RunFrame(1.0f / 60.0f);
  }
  state.counters["components"] = static_cast<double>(scene.componentCount());
}

void BM_FrameWithTenThousandComponents(benchmark::State& state) {
  TimeFrames(state, 10);
}
BENCHMARK(BM_FrameWithTenThousandComponents)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTenThousandMostlyIdleComponents(benchmark::State& state) {
  TimeFrames(state, 1);
}
BENCHMARK(BM_FrameWithTenThousandMostlyIdleComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
