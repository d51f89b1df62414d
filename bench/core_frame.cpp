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

void BM_FrameWithTenThousandComponents(benchmark::State& state) {
  engine::Scene scene;
  scene.SetBuilder([](engine::Scene& s) {
    for (int i = 0; i < 1000; ++i) {
      auto& object = s.CreateObject("ticker");
      for (int c = 0; c < 10; ++c) object.AddComponent<Ticker>();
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
BENCHMARK(BM_FrameWithTenThousandComponents)->Unit(benchmark::kMicrosecond);

class Idle : public engine::Component {};

void BM_FrameWithTenThousandMostlyIdleComponents(benchmark::State& state) {
  engine::Scene scene;
  scene.SetBuilder([](engine::Scene& s) {
    for (int i = 0; i < 1000; ++i) {
      auto& object = s.CreateObject("mostly idle");
      object.AddComponent<Ticker>();
      for (int c = 1; c < 10; ++c) object.AddComponent<Idle>();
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
BENCHMARK(BM_FrameWithTenThousandMostlyIdleComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
