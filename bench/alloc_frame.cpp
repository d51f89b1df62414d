// Heap allocations per frame of steady headless autoplay: the game runs 20 s to warm its pools
// and caches, then every allocation of the next 20 s is counted through replaced global
// operator new and delete. Read "allocs_per_frame", "worst_frame" and the share of
// "frames_without_allocation"; frames that reload the scene for a retry are counted apart
// ("reloads", "allocs_per_reload").
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/autoplay.h"
#include "app/headless_driver.h"
#include "engine/runtime/runtime.h"
#include "game/scene/game_scene.h"
#include "support/allocation_counter.h"
#include "support/temp_data_dir.h"

namespace {

constexpr int kWarmFrames = 1200;
constexpr int kCountedFrames = 1200;

struct Tally {
  long allocations = 0;
  long frames = 0;
  long worst = 0;
  long loadFrames = 0;
  long loadAllocations = 0;
  long quietFrames = 0;
};

// One frame with the autoplay bot's tap, as `quibbo --headless --autoplay` runs it.
long Frame(engine::Scene& scene, app::Autoplay& bot) {
  scene.input().BeginFrame();
  if (auto tap = bot.NextTap()) app::HeadlessDriver::Feed(*tap, scene.input());
  long before = bench_support::AllocationsSoFar();
  scene.RunFrame(app::HeadlessDriver::kFrameDelta);
  return bench_support::AllocationsSoFar() - before;
}

void BM_AllocationsPerSteadyFrame(benchmark::State& state) {
  bench_support::TempDataDir folder;
  engine::RuntimeOptions options;
  options.dataDir = folder.path();
  options.mute = true;
  Tally tally;
  {
    engine::Runtime runtime(options);
    engine::Scene& scene = runtime.scene();
    scene.SetBuilder(&game::GameScene::Build);
    scene.Load();
    app::Autoplay bot(scene);
    for (int i = 0; i < kWarmFrames; ++i) Frame(scene, bot);
    for (auto _ : state) {
      for (int i = 0; i < kCountedFrames; ++i) {
        int loads = scene.loadCount();
        long spent = Frame(scene, bot);
        // A retry reloads the scene: not steady play, so it is counted apart.
        if (scene.loadCount() != loads) {
          ++tally.loadFrames;
          tally.loadAllocations += spent;
          continue;
        }
        tally.allocations += spent;
        tally.worst = std::max(tally.worst, spent);
        tally.quietFrames += spent == 0 ? 1 : 0;
        ++tally.frames;
      }
    }
    state.counters["objects"] = static_cast<double>(scene.objectCount());
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(tally.allocations) / static_cast<double>(std::max(tally.frames, 1L));
  state.counters["worst_frame"] = static_cast<double>(tally.worst);
  state.counters["frames_without_allocation"] =
      static_cast<double>(tally.quietFrames) / static_cast<double>(std::max(tally.frames, 1L));
  state.counters["reloads"] = static_cast<double>(tally.loadFrames);
  state.counters["allocs_per_reload"] = static_cast<double>(tally.loadAllocations) /
                                        static_cast<double>(std::max(tally.loadFrames, 1L));
}
BENCHMARK(BM_AllocationsPerSteadyFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
