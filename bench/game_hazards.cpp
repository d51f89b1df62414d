// One headless frame with 30 turrets, 40 bullets, 20 moving spike balls and 10 crosses in view and
// 30 balls hopping along a floor below them, in the game's scene without the cave. In the cave
// every piece has its own free cells; here they share one view, so crosses are kept from touching
// the other hazards. Every 2 s of play the hazards are made again around the camera (outside the
// timing), so they stay in view.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "game/balls/hero_manager.h"
#include "game/flow/game_manager.h"
#include "game/hazards/laser_bullet.h"
#include "game/scene/audio_objects.h"
#include "game/scene/ball_objects.h"
#include "game/scene/camera_rig.h"
#include "game/scene/flow_objects.h"
#include "game/scene/hazard_objects.h"
#include "game/scene/hazard_pieces.h"
#include "game/scene/pickup_objects.h"
#include "game/scene/scene_layers.h"
#include "game/scene/world_objects.h"
#include "game/world/camera_follow.h"
#include "support/started_scene.h"
#include "support/tap_frame.h"

namespace {

using Behav = game::Spikle::SpikleBehav;
constexpr int kBalls = 30;

void BuildScene(engine::Scene& scene) {
  game::SceneLayers::Build(scene);
  game::CameraRig::Build(scene);
  game::AudioObjects::Build(scene);
  game::FlowObjects::Build(scene);
  game::WorldObjects::Build(scene);
  game::HazardObjects::Build(scene);
  game::PickupObjects::Build(scene);
  game::BallObjects::Build(scene);
  engine::GameObject& floor = scene.CreateObject("bench-floor");
  floor.setLayer(scene.layers().NameToLayer("Block"));
  floor.transform().setPosition({0, -300, 0});
  floor.AddComponent<engine::BoxCollider2D>().setSize({1e6f, 40});
  engine::PhysicsWorld& physics = *engine::PhysicsWorld::Of(scene);
  int cross = scene.layers().NameToLayer("Cross");
  for (const char* other : {"Cross", "Block", "Spikle"}) {
    physics.SetLayerCollision(cross, scene.layers().NameToLayer(other), false);
  }
}

class HazardSet {
 public:
  explicit HazardSet(engine::Scene& scene) : scene_(scene) {
    const Behav kinds[] = {Behav::UpDown, Behav::LeftRight, Behav::Circle};
    Add("bench-turret", pieces_.Turret(true));
    Add("bench-cross", pieces_.SpinningCross());
    for (Behav b : kinds)
      Add("bench-spikle-" + std::to_string(static_cast<int>(b)), pieces_.SpikeBall(b));
  }
  void Place(float x) {
    if (engine::GameObject* old = root_.get()) scene_.Destroy(*old);
    root_ = engine::Ref<engine::GameObject>(&scene_.CreateObject("bench-hazards"));
    for (int i = 0; i < 30; ++i) Make(0, {x - 450 + i * 30.0f, 270, 0});
    for (int i = 0; i < 10; ++i) Make(1, {x - 400 + (i % 5) * 190.0f, i < 5 ? 180.0f : 10.0f, 0});
    for (int i = 0; i < 20; ++i) Make(2 + i % 3, {x - 450 + i * 45.0f, 100, 0});
    const engine::Template& bullet = *scene_.templates().Find("LaserBullet");
    for (int i = 0; i < 40; ++i) {
      engine::GameObject& b =
          scene_.Instantiate(bullet, {x - 450 + i * 22.0f, -60, 0}, root_.get());
      b.GetComponent<game::LaserBullet>()->speed = 0;
    }
  }

 private:
  void Add(std::string name, game::HazardPieces::Recipe recipe) {
    recipes_.push_back(&scene_.templates().Add(std::move(name), std::move(recipe)));
  }
  // Under one root, so tracks and pick-ups go with their spike balls.
  void Make(int kind, engine::Vec3 at) { scene_.Instantiate(*recipes_[kind], at, root_.get()); }

  engine::Scene& scene_;
  game::HazardPieces pieces_;
  std::vector<const engine::Template*> recipes_;
  engine::Ref<engine::GameObject> root_;
};

void BM_FrameWithHazards(benchmark::State& state) {
  bench_support::StartedScene started(&BuildScene);
  engine::Scene& scene = started.scene();
  game::HeroManager& balls = *game::HeroManager::instance();
  for (int i = 1; i < kBalls; ++i) {
    balls.Spawn({i * 3.0f, -250}, 0.5f, {0, 0}, 150, true);
  }
  game::GameManager::instance()->flagEnabled = true;
  bench_support::TapFrame(scene, true);
  HazardSet hazards(scene);
  long frame = 0;
  for (auto _ : state) {
    if (frame % 120 == 0) {
      state.PauseTiming();
      hazards.Place(game::CameraFollow::instance()->transform().position().x + 200);
      bench_support::TapFrame(scene, false);
      state.ResumeTiming();
    }
    bench_support::TapFrame(scene, ++frame % 60 == 0);
  }
  state.counters["balls"] = static_cast<double>(balls.heroes().size());
  state.counters["bullets"] =
      static_cast<double>(scene.FindObjectsOfType<game::LaserBullet>().size());
}
BENCHMARK(BM_FrameWithHazards)->Unit(benchmark::kMicrosecond);

}  // namespace
