// One headless frame of the game scene with 50 live balls pushing right and hopping along a
// corridor of one long floor and ceiling instead of the cave, whose walls and spikes would kill
// them all within a few hundred frames. The balls counter is the fewest alive in any timed frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "game/balls/hero_manager.h"
#include "game/flow/game_manager.h"
#include "game/scene/audio_objects.h"
#include "game/scene/backdrop_objects.h"
#include "game/scene/ball_objects.h"
#include "game/scene/beat_objects.h"
#include "game/scene/camera_rig.h"
#include "game/scene/flow_objects.h"
#include "game/scene/game_over_objects.h"
#include "game/scene/hazard_objects.h"
#include "game/scene/hud_objects.h"
#include "game/scene/picker_objects.h"
#include "game/scene/pickup_objects.h"
#include "game/scene/scene_layers.h"
#include "game/scene/screen_objects.h"
#include "game/scene/service_objects.h"
#include "game/scene/ticle_objects.h"
#include "game/scene/world_objects.h"
#include "support/started_scene.h"
#include "support/tap_frame.h"

namespace {

constexpr int kBalls = 50;

void Wall(engine::Scene& scene, float y) {
  engine::GameObject& wall = scene.CreateObject("bench-wall");
  wall.setLayer(scene.layers().NameToLayer("Block"));
  wall.transform().setPosition({0, y, 0});
  wall.AddComponent<engine::BoxCollider2D>().setSize({1e6f, 40});
}

// The game scene as it is built for play, with the corridor in place of the cave.
void BuildScene(engine::Scene& scene) {
  game::SceneLayers::Build(scene);
  game::CameraRig::Build(scene);
  game::AudioObjects::Build(scene);
  game::BeatObjects::Build(scene);
  game::FlowObjects::Build(scene);
  game::HudObjects::Build(scene);
  game::ScreenObjects::Build(scene);
  game::GameOverObjects::Build(scene);
  game::PickerObjects::Build(scene);
  game::WorldObjects::Build(scene);
  game::HazardObjects::Build(scene);
  game::PickupObjects::Build(scene);
  game::BackdropObjects::Build(scene);
  game::TicleObjects::Build(scene);
  game::BallObjects::Build(scene);
  game::ServiceObjects::Build(scene);
  Wall(scene, -300);
  Wall(scene, 300);
}

void BM_FrameWithFiftyBalls(benchmark::State& state) {
  bench_support::StartedScene started(&BuildScene);
  engine::Scene& scene = started.scene();
  game::HeroManager& balls = *game::HeroManager::instance();
  for (int i = 1; i < kBalls; ++i) {
    balls.Spawn({i * 3.0f, (i % 10) * 20.0f - 100}, 0.5f, {0, 0}, 0, true);
  }
  game::GameManager::instance()->flagEnabled = true;
  bench_support::TapFrame(scene, true);
  long frame = 0;
  std::size_t fewest = balls.heroes().size();
  for (auto _ : state) {
    bench_support::TapFrame(scene, ++frame % 20 == 0);
    fewest = std::min(fewest, balls.heroes().size());
  }
  state.counters["balls"] = static_cast<double>(fewest);
}
BENCHMARK(BM_FrameWithFiftyBalls)->Unit(benchmark::kMicrosecond);

}  // namespace
