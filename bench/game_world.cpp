// The cave generator's costs in the game scene: planning one chunk (brush set-up, carving,
// decoration) and building one column from a warm pool, with heap allocations counted through
// replaced global operator new. "rock" keeps the items to empty footprints (bricks and spikes
// only); "full" draws from the whole catalogue, whose fresh-made hazards allocate by design.
#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/runtime.h"
#include "game/scene/game_scene.h"
#include "game/world/block_chunk.h"
#include "support/allocation_counter.h"
#include "support/temp_data_dir.h"

namespace {

class CaveBench {
 public:
  CaveBench() {
    options_.dataDir = folder_.path();
    runtime_ = std::make_unique<engine::Runtime>(options_);
    scene().SetBuilder(&game::GameScene::Build);
    scene().Load();
    scene().RunFrame(1.0f / 60);
    engine::GameObject& object =
        scene().Instantiate(*scene().templates().Find("BlockChunk"), {1e6f, 0, 0});
    object.SetActive(false);  // driven by hand, never by the frame loop
    chunk_ = object.GetComponent<game::BlockChunk>();
  }
  engine::Scene& scene() { return runtime_->scene(); }
  game::BlockChunk& chunk() { return *chunk_; }
  // Only the empty footprints among the items.
  void KeepToRock() {
    std::vector<int> reserve;
    for (int id : chunk_->objects_order) {
      if (!chunk_->GetOject(id).object) reserve.push_back(id);
    }
    chunk_->objects_order.assign(reserve.begin(), reserve.end());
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
  bench_support::TempDataDir folder_;
  engine::RuntimeOptions options_;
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
    long before = bench_support::AllocationsSoFar();
    chunk.DrawCanvas(x++);
    counted += bench_support::AllocationsSoFar() - before;
    ++columns;
  }
  state.counters["allocs_per_column"] =
      static_cast<double>(counted) / static_cast<double>(std::max(columns, 1L));
}
BENCHMARK(BM_ColumnBuild)->Arg(0)->Arg(1)->ArgName("full")->Unit(benchmark::kMicrosecond);

}  // namespace
