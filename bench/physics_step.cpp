// One 0.02 s physics step: 200 balls bouncing in a cave of static bricks (one chunk: floor,
// ceiling, end walls and scattered rocks, each brick its own collider under a chunk object),
// elastic, with speeds capped at 400 units/s as the game caps them. Every second each ball hops
// as on a tap: contacts below Box2D's bounce threshold are inelastic, so without the hops the
// balls settle into a sleeping pile within 40 s and the step would time an idle world.
// Then the game's own pattern: 50 balls in a clump on a layer that does not collide with
// itself, each carrying a wide effector area (switched off) and asking every step whether its
// circle overlaps anything on a pick-up layer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/point_effector_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

constexpr float kCell = 64;
constexpr float kMaxSpeed = 400;
constexpr int kStepsPerHop = 50;

void Brick(engine::Scene& scene, engine::GameObject& chunk, engine::Vec2 at) {
  auto& brick = scene.CreateObject("brick", &chunk);
  brick.transform().setLocalPosition(engine::Vec3(at));
  brick.AddComponent<engine::BoxCollider2D>().setSize({kCell, kCell});
}

void BuildCave(engine::Scene& scene) {
  auto& chunk = scene.CreateObject("chunk");
  for (int i = 0; i < 30; ++i) {
    float x = -928 + kCell * i;
    Brick(scene, chunk, {x, -288});
    Brick(scene, chunk, {x, 288});
  }
  for (int j = 1; j < 9; ++j) {
    Brick(scene, chunk, {-928, -288 + kCell * j});
    Brick(scene, chunk, {928, -288 + kCell * j});
  }
  for (int i = 0; i < 20; ++i) {
    Brick(scene, chunk,
          {scene.random().Range(-800.0f, 800.0f), scene.random().Range(-200.0f, 200.0f)});
  }
}

// A scene with physics under game gravity and the cave built.
struct CaveWorld {
  CaveWorld() {
    scene.AddService(world);
    scene.AddHook(world);
    world.setGravity({0, -640});
    BuildCave(scene);
  }
  ~CaveWorld() { scene.DestroyAll(); }
  engine::Scene scene;
  engine::PhysicsWorld world{scene};
};

std::vector<engine::Rigidbody2D*> AddBalls(engine::Scene& scene) {
  std::vector<engine::Rigidbody2D*> bodies;
  for (int i = 0; i < 200; ++i) {
    auto& ball = scene.CreateObject("ball");
    ball.transform().setPosition({-800.0f + 80 * (i % 20), -180.0f + 40 * (i / 20), 0});
    ball.transform().setLocalScale({0.5f, 0.5f, 0.5f});
    auto& body = ball.AddComponent<engine::Rigidbody2D>();
    auto& circle = ball.AddComponent<engine::CircleCollider2D>();
    circle.setRadius(34);
    circle.setBounciness(1);
    circle.setFriction(0);
    body.setVelocity(scene.random().InsideUnitCircle() * 400.0f);
    bodies.push_back(&body);
  }
  return bodies;
}

// The game caps ball speeds in its physics step; elastic bounces would otherwise pump energy in.
void CapSpeeds(const std::vector<engine::Rigidbody2D*>& balls) {
  for (auto* ball : balls) {
    engine::Vec2 v = ball->velocity();
    if (v.Length() > kMaxSpeed) ball->setVelocity(v.Normalized() * kMaxSpeed);
  }
}

// Sets each ball off upward at top speed; answers how many were awake before.
std::size_t Hop(const std::vector<engine::Rigidbody2D*>& balls) {
  std::size_t awake = 0;
  for (auto* ball : balls) {
    awake += ball->IsAwake() ? 1 : 0;
    ball->setVelocity({ball->velocity().x, kMaxSpeed});
  }
  return awake;
}

void BM_PhysicsStep200Balls(benchmark::State& state) {
  CaveWorld cave;
  engine::Scene& scene = cave.scene;
  engine::PhysicsWorld& world = cave.world;
  auto balls = AddBalls(scene);
  for (int i = 0; i < 50; ++i) {
    CapSpeeds(balls);
    world.OnPhysicsStep(0.02f);
  }
  // The fewest balls awake at any hop: all of them, or the figure is flattered by a sleeping pile.
  std::size_t fewest = balls.size();
  long step = 0;
  for (auto _ : state) {
    if (++step % kStepsPerHop == 0) fewest = std::min(fewest, Hop(balls));
    CapSpeeds(balls);
    world.OnPhysicsStep(0.02f);
  }
  state.counters["awake"] = static_cast<double>(fewest);
}
BENCHMARK(BM_PhysicsStep200Balls)->Unit(benchmark::kMicrosecond);

engine::Rigidbody2D& Carrier(engine::Scene& scene, int i, int layer) {
  auto& ball = scene.CreateObject("carrier");
  ball.setLayer(layer);
  ball.transform().setPosition({-600.0f + 12 * (i % 8), -100.0f + 10 * (i % 5), 0});
  auto& body = ball.AddComponent<engine::Rigidbody2D>();
  ball.AddComponent<engine::CircleCollider2D>().setRadius(16);
  auto& magnet = scene.CreateObject("magnet", &ball);
  magnet.setLayer(layer);
  auto& area = magnet.AddComponent<engine::CircleCollider2D>();
  area.setRadius(300);
  area.setUsedByEffector(true);
  magnet.AddComponent<engine::PointEffector2D>().SetEnabled(false);
  body.setVelocity({200, 0});
  return body;
}

void BM_PhysicsStep50CarriersWithAreas(benchmark::State& state) {
  CaveWorld cave;
  engine::Scene& scene = cave.scene;
  engine::PhysicsWorld& world = cave.world;
  int carriers = scene.layers().Add("Carrier");
  scene.layers().Add("Pickup");
  world.SetLayerCollision(carriers, carriers, false);
  std::uint32_t mask = scene.layers().Mask({"Pickup"});
  std::vector<engine::Rigidbody2D*> balls;
  for (int i = 0; i < 50; ++i) balls.push_back(&Carrier(scene, i, carriers));
  std::size_t fewest = balls.size();
  long step = 0;
  for (auto _ : state) {
    if (++step % kStepsPerHop == 0) fewest = std::min(fewest, Hop(balls));
    CapSpeeds(balls);
    for (auto* ball : balls) {
      benchmark::DoNotOptimize(world.OverlapCircle(ball->position(), 16, mask));
    }
    world.OnPhysicsStep(0.02f);
  }
  state.counters["awake"] = static_cast<double>(fewest);
}
BENCHMARK(BM_PhysicsStep50CarriersWithAreas)->Unit(benchmark::kMicrosecond);

}  // namespace
