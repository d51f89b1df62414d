/*
 * Registers the ball template and prepares what it relies on. Build sets gravity and the collision
 * layers, gathers art and sounds into one kit, moves the kit into the template's builder and
 * points the manager at the template. Each run of the builder puts the body, collider and trail on
 * the root, adds children for the sprite, shield, magnet and blood, and ends by passing pointers
 * to all of these to Hero.
 */
#include "game/scene/ball_objects.h"

#include "engine/core/game_object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/point_effector_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "game/assets/ball_art.h"
#include "game/assets/pickup_art.h"
#include "game/assets/sounds/sound_effects.h"
#include "game/assets/world_palette.h"
#include "game/balls/hero.h"
#include "game/balls/hero_magnet.h"
#include "game/balls/hero_manager.h"
#include "game/balls/hero_shield.h"

namespace game {

void BallObjects::Build(engine::Scene& scene) {
  SetPhysics(scene);
  // The braces fill HeroKit in member order. The two sprites share a type, as do the death and
  // shield-down clips, so swapping either pair would still compile.
  HeroKit kit{BallArt::Body(),
              BallArt::Shield(),
              PickupArt::Spark(),
              SoundEffects::Death(),
              {SoundEffects::CrossGoal(0), SoundEffects::CrossGoal(1), SoundEffects::CrossGoal(2)},
              SoundEffects::ShieldDown()};
  // The lambda owns the kit, which keeps it alive after Build returns; BuildHero only reads it.
  const engine::Template& hero = scene.templates().Add(
      "Hero", [kit = std::move(kit)](engine::GameObject& root) { BuildHero(root, kit); });
  scene.CreateObject("layer_hero");
  auto& manager = scene.CreateObject("HeroManager").AddComponent<HeroManager>();
  manager.hero = &hero;
  manager.sound_split = SoundEffects::Split();
  manager.sound_hop = SoundEffects::Hop();
}

void BallObjects::SetPhysics(engine::Scene& scene) {
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(scene);
  // Without a physics world neither gravity nor the layer pairs are set, but Build still registers
  // the template.
  if (!physics) return;
  physics->setGravity({0, -kGravity});
  engine::LayerTable& layers = scene.layers();
  // BuildHero asks for the same name again for each ball and depends on getting this index back.
  int hero = layers.Add("Hero");
  int dead = layers.Add("HeroDead");
  // Balls pass through one another, so a group does not jostle itself.
  physics->SetLayerCollision(hero, hero, false);
  physics->SetLayerCollision(hero, layers.Add("Ticle"), false);
  // Covers each layer index, its own and those not yet named included, so layers added later also
  // ignore dead balls.
  for (int other = 0; other < engine::LayerTable::kCount; ++other) {
    physics->SetLayerCollision(dead, other, false);
  }
}

void BallObjects::BuildHero(engine::GameObject& root, const HeroKit& kit) {
  engine::Scene& scene = root.scene();
  root.setTag("Hero");
  root.setLayer(scene.layers().Add("Hero"));
  auto& body = root.AddComponent<engine::Rigidbody2D>();
  body.setMass(kMass);
  body.setGravityScale(kGravityScale);
  body.setDrag(kDrag);
  auto& collider = root.AddComponent<engine::CircleCollider2D>();
  collider.setRadius(Hero::SIZE.x * 0.5f);
  collider.setFriction(kFriction);
  collider.setBounciness(kBounciness);
  auto& trail = root.AddComponent<engine::TrailRenderer>();
  // The trail tapers to a point while its opacity falls from 0.8 to 0.
  trail.endWidth = 0;
  trail.minVertexDistance = 4;
  trail.startColor = engine::Color::White().WithAlpha(0.8f);
  trail.endColor = engine::Color::White().WithAlpha(0);
  engine::SpriteRenderer& sprite = AddBody(root, kit.body);
  HeroShield& shield = AddShield(root, kit);
  HeroMagnet& magnet = AddMagnet(root);
  engine::ParticleSystem& blood = AddBlood(root, kit.spark);
  // Added last because Parts needs the address of each component made above; those addresses must
  // stay valid as more components are added.
  auto& hero = root.AddComponent<Hero>(
      Hero::Parts{&body, &collider, &trail, &sprite, &shield, &magnet, &blood});
  hero.sound_dead = kit.soundDead;
  hero.sound_cross_goal = kit.soundCrossGoal;
}

engine::SpriteRenderer& BallObjects::AddBody(engine::GameObject& root, const engine::Sprite& art) {
  engine::GameObject& body = root.scene().CreateObject("Body", &root);
  auto& sprite = body.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = art;
  sprite.sortingLayerName = "Hero";
  return sprite;
}

HeroShield& BallObjects::AddShield(engine::GameObject& root, const HeroKit& kit) {
  engine::GameObject& shield = root.scene().CreateObject("Shield", &root);
  auto& sprite = shield.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = kit.shield;
  sprite.sortingLayerName = "Hero";
  // One above the body's order in the same sorting layer, so the shield is drawn over the ball.
  sprite.sortingOrder = 1;
  auto& component = shield.AddComponent<HeroShield>();
  component.sound_shield_down = kit.soundShieldDown;
  return component;
}

HeroMagnet& BallObjects::AddMagnet(engine::GameObject& root) {
  engine::Scene& scene = root.scene();
  engine::GameObject& magnet = scene.CreateObject("Magnet", &root);
  // Copies the root's layer, so BuildHero has to set that layer before it calls here.
  magnet.setLayer(root.layer());
  auto& area = magnet.AddComponent<engine::CircleCollider2D>();
  area.setRadius(kMagnetRadius);
  // Makes the circle the effector's area of influence instead of a solid surface around the ball.
  area.setUsedByEffector(true);
  auto& effector = magnet.AddComponent<engine::PointEffector2D>();
  // A negative magnitude pulls towards the centre; a positive one would push away.
  effector.forceMagnitude = kMagnetForce;
  effector.colliderMask = scene.layers().Mask({"Ticle"});
  return magnet.AddComponent<HeroMagnet>();
}

engine::ParticleSystem& BallObjects::AddBlood(engine::GameObject& root,
                                              const std::shared_ptr<engine::Texture>& spark) {
  engine::GameObject& blood = root.scene().CreateObject("Blood", &root);
  auto& particles = blood.AddComponent<engine::ParticleSystem>();
  particles.sortingLayerName = "Hero";
  particles.maxParticles = 64;
  particles.startLifetime = {0.4f, 0.8f};
  particles.startSpeed = {80, 240};
  particles.startSize = {6, 12};
  particles.material().setMainTexture(spark);
  particles.startColorMin = WorldPalette::kDanger;
  particles.startColorMax = WorldPalette::kDangerLight;
  // Pulls the drops back down within their lifetime: one thrown straight up at 240 units/s peaks
  // after 240 / 600 = 0.4 s, at 240² / (2 × 600) = 48 units.
  particles.gravity = {0, -600};
  particles.endSizeFactor = 0.3f;
  return particles;
}

}  // namespace game
