// The cave generator's costs in the game scene: planning one chunk (brush set-up, carving,
// decoration) and building one column from a warm pool, with heap allocations counted through
// replaced global operator new. "rock" keeps the items to empty footprints (bricks and spikes
// only); "full" draws from the whole catalogue, whose fresh-made hazards allocate by design.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/runtime.h"
#include "game/scene/game_scene.h"
#include "game/world/block_chunk.h"

namespace {

// The replaced operators below have nowhere else to keep their tally.
std::atomic<long> allocations{0};

class CaveBench {
 public:
  CaveBench() {
    std::string pattern = std::filesystem::temp_directory_path() / "quibbo-bench-XXXXXX";
    folder_ = mkdtemp(pattern.data());
    options_.dataDir = folder_;
    runtime_ = std::make_unique<engine::Runtime>(options_);
    scene().SetBuilder(&game::GameScene::Build);
    scene().Load();
    scene().RunFrame(1.0f / 60);
    engine::GameObject& object =
        scene().Instantiate(*scene().templates().Find("BlockChunk"), {1e6f, 0, 0});
    object.SetActive(false);  // driven by hand, never by the frame loop
    chunk_ = object.GetComponent<game::BlockChunk>();
  }
  ~CaveBench() {
    runtime_.reset();
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  engine::Scene& scene() { return runtime_->scene(); }
  game::BlockChunk& chunk() { return *chunk_; }
  // Only the empty footprints among the items.
  void KeepToRock() {
    std::vector<int> reserve;
    for (int id : chunk_->objects_order) {
      if (!chunk_->GetOject(id).object) reserve.push_back(id);
    }
    chunk_->objects_order = reserve;
  }
  void Plan() {
    game::BlockChunk::T_FIRST_TIME = 0;
    game::BlockChunk::LEVEL = static_cast<int>(chunk_->objects_order.size()) - 1;
    chunk_->InitBrush();
    while (chunk_->PaintBrush()) {
    }
    chunk_->CreateObjects();
  }
  void BuildAll() {
    for (int x = 0; x < chunk_->w; ++x) chunk_->DrawCanvas(x);
  }

 private:
  engine::RuntimeOptions options_;
  std::string folder_;
  std::unique_ptr<engine::Runtime> runtime_;
  game::BlockChunk* chunk_ = nullptr;
};

void BM_ChunkPlan(benchmark::State& state) {
  CaveBench bench;
  if (state.range(0) == 0) bench.KeepToRock();
  for (auto _ : state) {
    bench.Plan();
    benchmark::DoNotOptimize(bench.chunk().canvas.data());
  }
}
BENCHMARK(BM_ChunkPlan)->Arg(0)->Arg(1)->ArgName("full")->Unit(benchmark::kMicrosecond);

void BM_ColumnBuild(benchmark::State& state) {
  CaveBench bench;
  if (state.range(0) == 0) bench.KeepToRock();
  game::BlockChunk& chunk = bench.chunk();
  engine::PhysicsWorld& physics = *engine::PhysicsWorld::Of(bench.scene());
  for (int warm = 0; warm < 8; ++warm) {
    bench.Plan();
    bench.BuildAll();
    physics.OnPhysicsStep(engine::GameClock::kFixedDelta);
    chunk.PoolChildren();
  }
  bench.Plan();
  int x = 0;
  long counted = 0;
  long columns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // As in play, a physics step between two columns settles the new bodies.
    physics.OnPhysicsStep(engine::GameClock::kFixedDelta);
    if (x == chunk.w) {
      chunk.PoolChildren();
      bench.Plan();
      x = 0;
    }
    state.ResumeTiming();
    long before = allocations.load(std::memory_order_relaxed);
    chunk.DrawCanvas(x++);
    counted += allocations.load(std::memory_order_relaxed) - before;
    ++columns;
  }
  state.counters["allocs_per_column"] =
      static_cast<double>(counted) / static_cast<double>(std::max(columns, 1L));
}
BENCHMARK(BM_ColumnBuild)->Arg(0)->Arg(1)->ArgName("full")->Unit(benchmark::kMicrosecond);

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
