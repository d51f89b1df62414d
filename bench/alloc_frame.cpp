// Heap allocations per frame of steady, busy headless autoplay (seed 2): 50 balls kept alive as
// `quibbo --stress-balls 50` does, the cave streaming with its hazards and particles. The game
// runs 60 s to warm its pools and caches (by then the dying balls on screen, and with them the
// objects, have reached their usual peaks), then every allocation of the next 20 s is counted
// through replaced global operator new and delete. Read "allocs_per_frame", "worst_frame" and
// the share of "frames_without_allocation"; "balls", "particles", "chunks" and "hazards" are the
// mean numbers alive in the counted frames, to show how busy they were. Frames that reload the
// scene for a retry are counted apart ("reloads", "allocs_per_reload").
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/bot/autoplay.h"
#include "app/drivers/headless_driver.h"
#include "app/drivers/stress_balls.h"
#include "engine/runtime/runtime.h"
#include "game/balls/hero.h"
#include "game/hazards/cross.h"
#include "game/hazards/spikle.h"
#include "game/hazards/turret.h"
#include "game/scene/game_scene.h"
#include "game/world/block_chunk.h"
#include "game/world/ticle.h"
#include "support/allocation_counter.h"
#include "support/temp_data_dir.h"

namespace {

constexpr int kWarmFrames = 3600;
constexpr int kCountedFrames = 1200;
constexpr int kBalls = 50;

struct Tally {
  long allocations = 0;
  long frames = 0;
  long worst = 0;
  long loadFrames = 0;
  long loadAllocations = 0;
  long quietFrames = 0;
};

// What is alive, summed over the counted frames (read between frames, so not counted).
struct Crowd {
  double balls = 0, particles = 0, chunks = 0, hazards = 0;
  void Add(const engine::Scene& scene) {
    balls += static_cast<double>(scene.FindObjectsOfType<game::Hero>().size());
    particles += static_cast<double>(scene.FindObjectsOfType<game::Ticle>().size());
    chunks += static_cast<double>(scene.FindObjectsOfType<game::BlockChunk>().size());
    hazards += static_cast<double>(scene.FindObjectsOfType<game::Spikle>().size() +
                                   scene.FindObjectsOfType<game::Turret>().size() +
                                   scene.FindObjectsOfType<game::Cross>().size());
  }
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
  options.seed = 2;  // the seed of the busy scenario in bench/run
  Tally tally;
  Crowd crowd;
  {
    engine::Runtime runtime(options);
    engine::Scene& scene = runtime.scene();
    scene.SetBuilder(&game::GameScene::Build);
    scene.Load();
    app::Autoplay bot(scene);
    app::StressBalls stress(kBalls);
    scene.AddHook(stress);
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
        crowd.Add(scene);
      }
    }
    scene.RemoveHook(stress);
    state.counters["objects"] = static_cast<double>(scene.objectCount());
  }
  double frames = static_cast<double>(std::max(tally.frames, 1L));
  state.counters["allocs_per_frame"] = static_cast<double>(tally.allocations) / frames;
  state.counters["worst_frame"] = static_cast<double>(tally.worst);
  state.counters["frames_without_allocation"] = static_cast<double>(tally.quietFrames) / frames;
  state.counters["reloads"] = static_cast<double>(tally.loadFrames);
  state.counters["allocs_per_reload"] = static_cast<double>(tally.loadAllocations) /
                                        static_cast<double>(std::max(tally.loadFrames, 1L));
  state.counters["balls"] = crowd.balls / frames;
  state.counters["particles"] = crowd.particles / frames;
  state.counters["chunks"] = crowd.chunks / frames;
  state.counters["hazards"] = crowd.hazards / frames;
}
BENCHMARK(BM_AllocationsPerSteadyFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
