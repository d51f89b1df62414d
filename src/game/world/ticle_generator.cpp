/*
 * Fills the cave with particles and goals as the camera travels. OnStart scatters a first set over
 * the opening view, then OnFrame adds up camera movement in two separate counters, one for
 * particle batches and one for goals. Both particle paths draw heights from the same band and go
 * through TrySpawn, which rejects occupied spots.
 */
#include "game/world/ticle_generator.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/world/camera_fit.h"
#include "game/world/camera_follow.h"
#include "game/world/ticle.h"

namespace game {

namespace {
constexpr float kRadius = Ticle::SIZE.x / 2;
}

void TicleGenerator::OnCreate() {
  layerTicle = scene().Find("layer_ticle");
}

// With the default paddings this is -320 + 15 + 40 + 20 = -245, and YHigh mirrors it at 245.
float TicleGenerator::YLow() const {
  return -CameraFit::VISIBLE_SIZE.y / 2 + kRadius + back_padding.y + ticle_padding.y;
}

float TicleGenerator::YHigh() const {
  return CameraFit::VISIBLE_SIZE.y / 2 - kRadius - back_padding.y - ticle_padding.y;
}

bool TicleGenerator::IsFree(engine::Vec2 p) const {
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(scene());
  // Without a physics world there is nothing to test against, so every spot counts as free.
  if (!physics) return true;
  physics->SyncTransforms();
  std::uint32_t mask = scene().layers().Mask({"Block", "Spikle", "Spike", "Cross"});
  return physics->OverlapCircle(p, kRadius, mask) == nullptr;
}

void TicleGenerator::OnStart() {
  engine::Random& random = scene().random();
  int n = random.Range(7, 10);
  for (int i = 0; i < n; ++i) {
    float x = static_cast<float>(random.Range(-480, 480));
    float y = random.Range(YLow(), YHigh());
    TrySpawn({x, y});
  }
}

// Travel past a threshold is dropped: the counters restart at 0.
void TicleGenerator::OnFrame() {
  engine::Camera* cam = engine::Camera::Main(scene());
  CameraFollow* follow = CameraFollow::instance();
  if (!cam || !follow) return;
  engine::Vec3 c = cam->transform().position();
  // Moving back gives a negative d, which takes travel off both counters.
  float d = c.x - lastCam.x;
  lastCam = c.xy();
  lastTicle.x += d;
  if (lastTicle.x >= TICLE_INTERVAL) {
    // For example, 195 + 12 = 207 spawns a batch and restarts at 0, not 7.
    lastTicle.x = 0;
    SpawnBatch();
  }
  lastGoal.x += d;
  if (lastGoal.x >= GOAL_INTERVAL) {
    lastGoal.x = 0;
    // Placed 5 units beyond the right edge, with no free-space test.
    float x = c.x + follow->camHorzExtent() + 5;
    if (goal) scene().Instantiate(*goal, {x, 0, 0}, layerTicle);
  }
}

void TicleGenerator::SpawnBatch() {
  engine::Random& random = scene().random();
  int n = random.Range(1, 5);
  for (int i = 0; i < n; ++i) {
    // Neither pointer is checked here: OnFrame, the only caller, has already found both the camera
    // and the follower.
    engine::Camera* cam = engine::Camera::Main(scene());
    float ahead = cam->transform().position().x + CameraFollow::instance()->camHorzExtent();
    // Lands 15 to 200 - 30 - 20 = 150 units past the right edge.
    float x = ahead + random.Range(kRadius, TICLE_INTERVAL - Ticle::SIZE.x - ticle_padding.x);
    float y = random.Range(YLow(), YHigh());
    TrySpawn({x, y});
  }
}

void TicleGenerator::TrySpawn(engine::Vec2 p) {
  // A blocked spot is skipped, not redrawn, so a batch can come out smaller than n or even empty.
  if (!ticle || !IsFree(p)) return;
  engine::GameObject& made = scene().Instantiate(*ticle, engine::Vec3(p, 0));
  made.transform().SetParent(layerTicle ? &layerTicle->transform() : nullptr, true);
}

}  // namespace game
