// One headless frame of the game scene with 50 live balls pushing right and hopping, no cave.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/runtime/runtime.h"
#include "game/balls/hero_manager.h"
#include "game/flow/game_manager.h"
#include "game/scene/game_scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBalls = 50;

void Frame(engine::Scene& scene, bool tap) {
  scene.input().BeginFrame();
  if (tap) {
    scene.input().PointerPress({1, 1});
    scene.input().PointerRelease({1, 1});
  }
  scene.RunFrame(kFrame);
}

void BM_FrameWithFiftyBalls(benchmark::State& state) {
  std::string pattern = std::filesystem::temp_directory_path() / "quibbo-bench-XXXXXX";
  std::string folder = mkdtemp(pattern.data());
  engine::RuntimeOptions options;
  options.dataDir = folder;
  {
    engine::Runtime runtime(options);
    engine::Scene& scene = runtime.scene();
    scene.SetBuilder(&game::GameScene::Build);
    scene.Load();
    Frame(scene, false);
    game::HeroManager& balls = *game::HeroManager::instance();
    for (int i = 1; i < kBalls; ++i) {
      balls.Spawn({i * 3.0f, (i % 10) * 20.0f - 100}, 0.5f, {0, 0}, 0, true);
    }
    game::GameManager::instance()->flagEnabled = true;
    Frame(scene, true);
    long frame = 0;
    for (auto _ : state) Frame(scene, ++frame % 20 == 0);
    state.counters["balls"] = static_cast<double>(balls.heroes().size());
  }
  std::error_code error;
  std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_FrameWithFiftyBalls)->Unit(benchmark::kMicrosecond);

}  // namespace
