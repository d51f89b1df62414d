/*
 * Registers the templates for the laser bullet, its hit flash and the spike ball track. Art is
 * made once in Build and captured by the template functions, so the copies share it. The ring and
 * spark helpers are public and work on any object, and the hit flash is made from both. The hit
 * template is also handed to the effect manager if the scene has one.
 */
#include "game/scene/hazard_objects.h"

#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "game/assets/hazard_art.h"
#include "game/assets/pickup_art.h"
#include "game/assets/world_palette.h"
#include "game/hazards/laser_bullet.h"
#include "game/hazards/laser_bullet_hit.h"
#include "game/hazards/spikle_path.h"
#include "game/pickups/effect_manager.h"

namespace game {

void HazardObjects::Build(engine::Scene& scene) {
  engine::Sprite bullet = HazardArt::Bullet();
  scene.templates().Add("LaserBullet", [bullet](engine::GameObject& root) {
    root.AddComponent<engine::SpriteRenderer>().sprite = bullet;
    // The sprite renderer must be added first, because BuildBullet fetches it and uses it at once.
    BuildBullet(root);
  });
  const engine::Template& hit = scene.templates().Add("LaserBulletHit", BuildHit);
  auto dash = HazardArt::TrackDash();
  scene.templates().Add("SpiklePath", [dash](engine::GameObject& root) { BuildPath(root, dash); });
  if (auto* effects = scene.FindObjectOfType<EffectManager>(true)) effects->laser_hit_pref = &hit;
}

void HazardObjects::BuildBullet(engine::GameObject& root) {
  root.GetComponent<engine::SpriteRenderer>()->sortingLayerName = "Items";
  root.GetComponent<engine::SpriteRenderer>()->sortingOrder = 1;
  auto& trail = root.AddComponent<engine::TrailRenderer>();
  // The trail lasts 0.15 seconds, narrowing from the full width to nothing while it fades out.
  trail.time = 0.15f;
  trail.startWidth = kBulletTrailWidth;
  trail.endWidth = 0;
  trail.minVertexDistance = 4;
  trail.startColor = WorldPalette::kLaser.WithAlpha(0.8f);
  trail.endColor = WorldPalette::kLaser.WithAlpha(0);
  root.AddComponent<LaserBullet>();
}

void HazardObjects::AddRing(engine::GameObject& root, float radius, float width) {
  auto& line = root.AddComponent<engine::LineRenderer>();
  // Points are relative to the object, so the ring follows its position and scale.
  line.useWorldSpace = false;
  line.startWidth = line.endWidth = width;
  line.startColor = line.endColor = engine::Color::Black();
  line.sortingLayerName = "Items";
  line.sortingOrder = 2;
  // 25 points make 24 segments of 15 degrees. The last point repeats the first, which closes the
  // ring: k = 6 gives the top at (0, radius) and k = 24 comes back to (radius, 0).
  constexpr int kPoints = 25;
  std::array<engine::Vec3, kPoints> points;
  for (int k = 0; k < kPoints; ++k) {
    float a = static_cast<float>(k) * 2 * 3.14159265f / (kPoints - 1);
    points[static_cast<std::size_t>(k)] = {radius * std::cos(a), radius * std::sin(a), 0};
  }
  line.SetPositions(points);
}

void HazardObjects::AddSparks(engine::GameObject& root, engine::Color from, engine::Color to,
                              float speed) {
  auto& sparks = root.AddComponent<engine::ParticleSystem>();
  sparks.material().setMainTexture(PickupArt::Spark());
  sparks.sortingLayerName = "Items";
  sparks.sortingOrder = 4;
  sparks.playOnAwake = true;
  // A rate of 320 over 0.05 seconds gives about 16 sparks, which stays under the limit of 24.
  sparks.duration = 0.05f;
  sparks.rateOverTime = 320;
  sparks.maxParticles = 24;
  sparks.startLifetime = {0.2f, 0.45f};
  // The slowest sparks get 40 percent of the given speed; the laser hit's 220 gives a range of 88
  // to 220.
  sparks.startSpeed = {speed * 0.4f, speed};
  sparks.startSize = {6, 12};
  sparks.startColorMin = from;
  sparks.startColorMax = to;
  sparks.endSizeFactor = 0.2f;
}

void HazardObjects::BuildHit(engine::GameObject& root) {
  AddRing(root, 4, 1.5f);
  AddSparks(root, WorldPalette::kLaser, WorldPalette::kLaserCore, 220);
  root.AddComponent<LaserBulletHit>();
}

void HazardObjects::BuildPath(engine::GameObject& root,
                              const std::shared_ptr<engine::Texture>& dash) {
  auto& line = root.AddComponent<engine::LineRenderer>();
  line.useWorldSpace = false;
  line.startWidth = line.endWidth = 5;
  // The negative order puts the track behind things of order 0 in the same sorting layer, such as
  // a sprite left at the default.
  line.sortingOrder = -1;
  line.material().setMainTexture(dash);
  root.AddComponent<SpiklePath>();
}

}  // namespace game
