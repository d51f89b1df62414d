// One 0.02 s physics step: balls bouncing in caves of static bricks (each cave one chunk:
// floor, ceiling, end walls and scattered rocks, each brick its own collider under a chunk
// object; 200 balls to a cave, caves side by side), elastic, with speeds capped at 400 units/s
// as the game caps them. Every second each ball hops as on a tap: contacts below Box2D's bounce
// threshold are inelastic, so without the hops the balls settle into a sleeping pile within 40 s
// and the step would time an idle world. The same world is stepped through our physics and
// through plain Box2D (its own bodies, the same shapes, materials, masses and iterations) at
// 200, 1000 and 2000 balls, so the two grow side by side in one run.
// Then the game's own pattern: 50 balls in a clump on a layer that does not collide with
// itself, each carrying a wide effector area (switched off) and asking every step whether its
// circle overlaps anything on a pick-up layer.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/detail/world_scale.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/point_effector_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

constexpr float kCell = 64;
constexpr float kMaxSpeed = 400;
constexpr int kStepsPerHop = 50;
constexpr int kBallsPerCave = 200;
constexpr float kCaveWidth = 1920;
constexpr float kBallRadius = 17;
constexpr float kGravity = -640;
// Our world's solver iterations and a body's angular drag, for plain Box2D.
constexpr int kPlainVelocityIterations = 8;
constexpr int kPlainPositionIterations = 3;
constexpr float kPlainAngularDamping = 0.05f;

struct Layout {
  std::vector<engine::Vec2> bricks;
  std::vector<engine::Vec2> balls;
  std::vector<engine::Vec2> velocities;
};

Layout CaveLayout(int balls) {
  engine::Random random(1);
  Layout layout;
  int caves = std::max(1, balls / kBallsPerCave);
  for (int cave = 0; cave < caves; ++cave) {
    float dx = kCaveWidth * static_cast<float>(cave);
    for (int i = 0; i < 30; ++i) {
      float x = -928 + kCell * i + dx;
      layout.bricks.push_back({x, -288});
      layout.bricks.push_back({x, 288});
    }
    for (int j = 1; j < 9; ++j) {
      layout.bricks.push_back({-928 + dx, -288 + kCell * j});
      layout.bricks.push_back({928 + dx, -288 + kCell * j});
    }
    for (int i = 0; i < 20; ++i) {
      layout.bricks.push_back({random.Range(-800.0f, 800.0f) + dx, random.Range(-200.0f, 200.0f)});
    }
  }
  for (int i = 0; i < balls; ++i) {
    int cave = i / kBallsPerCave;
    int k = i % kBallsPerCave;
    layout.balls.push_back(
        {-800.0f + 80 * (k % 20) + kCaveWidth * static_cast<float>(cave), -180.0f + 40 * (k / 20)});
    layout.velocities.push_back(random.InsideUnitCircle() * kMaxSpeed);
  }
  return layout;
}

// A scene with physics under game gravity.
struct CaveWorld {
  CaveWorld() {
    scene.AddService(world);
    scene.AddHook(world);
    world.setGravity({0, kGravity});
  }
  ~CaveWorld() { scene.DestroyAll(); }
  engine::Scene scene;
  engine::PhysicsWorld world{scene};
};

void BuildCave(engine::Scene& scene, const Layout& layout) {
  auto& chunk = scene.CreateObject("chunk");
  for (engine::Vec2 at : layout.bricks) {
    auto& brick = scene.CreateObject("brick", &chunk);
    brick.transform().setLocalPosition(engine::Vec3(at));
    brick.AddComponent<engine::BoxCollider2D>().setSize({kCell, kCell});
  }
}

std::vector<engine::Rigidbody2D*> AddBalls(engine::Scene& scene, const Layout& layout) {
  std::vector<engine::Rigidbody2D*> bodies;
  for (std::size_t i = 0; i < layout.balls.size(); ++i) {
    auto& ball = scene.CreateObject("ball");
    ball.transform().setPosition(engine::Vec3(layout.balls[i]));
    ball.transform().setLocalScale({0.5f, 0.5f, 0.5f});
    auto& body = ball.AddComponent<engine::Rigidbody2D>();
    auto& circle = ball.AddComponent<engine::CircleCollider2D>();
    circle.setRadius(kBallRadius * 2);
    circle.setBounciness(1);
    circle.setFriction(0);
    body.setVelocity(layout.velocities[i]);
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

void BM_PhysicsStepBalls(benchmark::State& state) {
  Layout layout = CaveLayout(static_cast<int>(state.range(0)));
  CaveWorld cave;
  engine::Scene& scene = cave.scene;
  engine::PhysicsWorld& world = cave.world;
  BuildCave(scene, layout);
  auto balls = AddBalls(scene, layout);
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
BENCHMARK(BM_PhysicsStepBalls)->Arg(200)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same world in Box2D alone, in meters, each brick a static body of its own as ours are.
struct PlainWorld {
  explicit PlainWorld(const Layout& layout) : world(b2Vec2(0, engine::ToMeters(kGravity))) {
    b2PolygonShape box;
    box.SetAsBox(engine::ToMeters(kCell / 2), engine::ToMeters(kCell / 2));
    for (engine::Vec2 at : layout.bricks) {
      b2BodyDef def;
      def.position = engine::ToMeters(at);
      world.CreateBody(&def)->CreateFixture(&box, 0);
    }
    b2CircleShape circle;
    circle.m_radius = engine::ToMeters(kBallRadius);
    for (std::size_t i = 0; i < layout.balls.size(); ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = engine::ToMeters(layout.balls[i]);
      def.angularDamping = kPlainAngularDamping;
      def.linearVelocity = engine::ToMeters(layout.velocities[i]);
      b2Body* body = world.CreateBody(&def);
      b2FixtureDef fixture;
      fixture.shape = &circle;
      fixture.density = 1;
      fixture.friction = 0;
      fixture.restitution = 1;
      body->CreateFixture(&fixture);
      // A mass of one, as our bodies have unless told otherwise.
      b2MassData mass;
      body->GetMassData(&mass);
      mass.I /= mass.mass;
      mass.mass = 1;
      body->SetMassData(&mass);
      balls.push_back(body);
    }
  }
  void CapSpeeds() {
    float cap = engine::ToMeters(kMaxSpeed);
    for (b2Body* ball : balls) {
      b2Vec2 v = ball->GetLinearVelocity();
      if (v.Length() > cap) ball->SetLinearVelocity((cap / v.Length()) * v);
    }
  }
  std::size_t Hop() {
    std::size_t awake = 0;
    for (b2Body* ball : balls) {
      awake += ball->IsAwake() ? 1 : 0;
      ball->SetLinearVelocity({ball->GetLinearVelocity().x, engine::ToMeters(kMaxSpeed)});
    }
    return awake;
  }
  void Step() {
    CapSpeeds();
    world.Step(0.02f, kPlainVelocityIterations, kPlainPositionIterations);
  }
  b2World world;
  std::vector<b2Body*> balls;
};

void BM_PlainBox2DStepBalls(benchmark::State& state) {
  PlainWorld plain(CaveLayout(static_cast<int>(state.range(0))));
  for (int i = 0; i < 50; ++i) plain.Step();
  std::size_t fewest = plain.balls.size();
  long step = 0;
  for (auto _ : state) {
    if (++step % kStepsPerHop == 0) fewest = std::min(fewest, plain.Hop());
    plain.Step();
  }
  state.counters["awake"] = static_cast<double>(fewest);
}
BENCHMARK(BM_PlainBox2DStepBalls)->Arg(200)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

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
  BuildCave(scene, CaveLayout(kBallsPerCave));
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
