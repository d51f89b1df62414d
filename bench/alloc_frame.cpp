// Heap allocations per frame of steady headless autoplay: the game runs 20 s to warm its pools
// and caches, then every allocation of the next 20 s is counted through replaced global
// operator new and delete. Read "allocs_per_frame", "worst_frame" and the share of
// "frames_without_allocation"; frames that reload the scene for a retry are counted apart
// ("reloads", "allocs_per_reload").
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "app/autoplay.h"
#include "app/headless_driver.h"
#include "engine/runtime/runtime.h"
#include "game/scene/game_scene.h"

namespace {

// The replaced operators below have nowhere else to keep their tally.
std::atomic<long> allocations{0};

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
  long before = allocations.load(std::memory_order_relaxed);
  scene.RunFrame(app::HeadlessDriver::kFrameDelta);
  return allocations.load(std::memory_order_relaxed) - before;
}

void BM_AllocationsPerSteadyFrame(benchmark::State& state) {
  std::string pattern = std::filesystem::temp_directory_path() / "quibbo-bench-XXXXXX";
  std::string folder = mkdtemp(pattern.data());
  engine::RuntimeOptions options;
  options.dataDir = folder;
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
  std::error_code error;
  std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_AllocationsPerSteadyFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// GCC sees malloc behind operator new once inlined and mistakes the matching free for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return ::operator new(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  std::size_t a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (std::max(size, a) + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return ::operator new(size, align);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
