/*
 * Supplies the recipes that turn an empty object into a hazard. The constructor makes each picture
 * and sound once, and a recipe captures copies of what it needs, so it doesn't depend on the
 * HazardPieces object staying alive. Colliders, bodies and behaviour go on the root, while
 * pictures go on children, where they can be moved or turned without moving the collider. Turrets
 * and spike balls look up their bullet and track templates by name when the recipe runs, so those
 * must be registered by then.
 */
#include "game/scene/hazard_pieces.h"

#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/assets/hazard_art.h"
#include "game/hazards/black_hole_core.h"
#include "game/hazards/cross.h"
#include "game/hazards/laser_multi_turret.h"
#include "game/hazards/laser_turret.h"
#include "game/hazards/troll_ball.h"

namespace game {

HazardPieces::HazardPieces()
    : turret_(HazardArt::TurretBase()),
      cannon_(HazardArt::Cannon()),
      multi_(HazardArt::MultiTurret()),
      spikle_(HazardArt::SpikleBody()),
      cross_(HazardArt::Cross()),
      troll_(HazardArt::TrollBall()),
      hole_(HazardArt::BlackHole()),
      shoot_(HazardSounds::Shoot()),
      warp_(HazardSounds::Warp()) {}

// Adds a child that only draws. The order ranks it against the other pictures on "Items", and the
// returned child lets the caller move it or change its renderer.
engine::GameObject& HazardPieces::AddPicture(engine::GameObject& root, const engine::Sprite& art,
                                             const char* name, int order) {
  engine::GameObject& picture = root.scene().CreateObject(name, &root);
  auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = art;
  sprite.sortingLayerName = "Items";
  sprite.sortingOrder = order;
  return picture;
}

HazardPieces::Recipe HazardPieces::Turret(bool floor) const {
  return [base = turret_, cannon = cannon_, floor, shoot = shoot_](engine::GameObject& root) {
    BuildTurret(root, base, cannon, floor, shoot);
  };
}

// The base sits on the cell's floor (or ceiling); the cannon turns about the base's middle.
void HazardPieces::BuildTurret(engine::GameObject& root, const engine::Sprite& baseArt,
                               const engine::Sprite& cannonArt, bool floor,
                               const HazardSounds::Clip& shoot) {
  engine::Scene& scene = root.scene();
  // One sign mirrors the whole turret. On a floor the cannon sits at y -4, fires along (0, 1) and
  // has its origin at y 24; on a ceiling these become 4, (0, -1) and -24.
  float side = floor ? 1.0f : -1.0f;
  root.setLayer(scene.layers().Add("Block"));
  auto& collider = root.AddComponent<engine::BoxCollider2D>();
  collider.setSize({HazardArt::kTurretWidth, 20});
  // The cannon has order 0 and the base order 1, so the base covers the cannon's inner end.
  engine::GameObject& cannon = AddPicture(root, cannonArt, "cannon", 0);
  cannon.transform().setLocalPosition({0, side * -4, 0});
  engine::GameObject& base = AddPicture(root, baseArt, "base", 1);
  base.GetComponent<engine::SpriteRenderer>()->flipY = !floor;
  auto& turret = root.AddComponent<LaserTurret>();
  // The turret keeps a pointer to this child, so the child must not be destroyed on its own.
  turret.cannon = &cannon;
  turret.direction = {0, side};
  turret.origin = {0, side * 24, 0};
  turret.laserBullet = scene.templates().Find("LaserBullet");
  turret.sound_shoot = shoot;
}

HazardPieces::Recipe HazardPieces::MultiTurret() const {
  return [art = multi_, shoot = shoot_](engine::GameObject& root) {
    BuildMultiTurret(root, art, shoot);
  };
}

void HazardPieces::BuildMultiTurret(engine::GameObject& root, const engine::Sprite& art,
                                    const HazardSounds::Clip& shoot) {
  engine::Scene& scene = root.scene();
  root.setLayer(scene.layers().Add("Block"));
  root.AddComponent<engine::CircleCollider2D>().setRadius(HazardArt::kMultiRadius);
  AddPicture(root, art, "body", 0);
  auto& turret = root.AddComponent<LaserMultiTurret>();
  // Muzzles lie 12 units beyond the collider's radius, so shots start clear of the turret's own
  // body.
  constexpr float kMuzzle = HazardArt::kMultiRadius + 12;
  // Directions and origins are matched by index: right, up, left, down. Both lists must keep the
  // same order and length.
  turret.direction = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  turret.origin = {{kMuzzle, 0, 0}, {0, kMuzzle, 0}, {-kMuzzle, 0, 0}, {0, -kMuzzle, 0}};
  turret.speed_w = 45;
  turret.laserBullet = scene.templates().Find("LaserBullet");
  turret.sound_shoot = shoot;
}

HazardPieces::Recipe HazardPieces::SpikeBall(Spikle::SpikleBehav behav) const {
  return [art = spikle_, behav](engine::GameObject& root) { BuildSpikle(root, art, behav); };
}

void HazardPieces::BuildSpikle(engine::GameObject& root, const engine::Sprite& art,
                               Spikle::SpikleBehav behav) {
  engine::Scene& scene = root.scene();
  root.setTag("Spikle");
  root.setLayer(scene.layers().Add("Spikle"));
  AddPicture(root, art, "body", 1);
  root.AddComponent<engine::CircleCollider2D>().setRadius(HazardArt::kSpikleRadius);
  auto& spikle = root.AddComponent<game::Spikle>();
  spikle.behav = behav;
  spikle.path_size = kPathSize;
  // The track is a separate template, so the spike ball holds only a reference to it here.
  spikle.spikle_path_pref = scene.templates().Find("SpiklePath");
  spikle.v = 10;
}

HazardPieces::Recipe HazardPieces::SpinningCross() const {
  return [art = cross_](engine::GameObject& root) { BuildCross(root, art); };
}

void HazardPieces::BuildCross(engine::GameObject& root, const engine::Sprite& art) {
  engine::Scene& scene = root.scene();
  // The cross shares the tag "Spike" with the plain spikes but has its own layer, so collision
  // rules can differ while the tag check stays the same.
  root.setTag("Spike");
  root.setLayer(scene.layers().Add("Cross"));
  AddPicture(root, art, "arms", 0);
  auto& body = root.AddComponent<engine::Rigidbody2D>();
  // Without gravity or angular drag nothing but contacts and the hinge motor changes the spin.
  body.setGravityScale(0);
  body.setMass(50);
  body.setAngularDrag(0);
  // Two boxes with their sides swapped form the plus shape: one lies along the horizontal arm, the
  // other along the vertical one.
  root.AddComponent<engine::BoxCollider2D>().setSize({HazardArt::kCrossArm, HazardArt::kCrossBar});
  root.AddComponent<engine::BoxCollider2D>().setSize({HazardArt::kCrossBar, HazardArt::kCrossArm});
  auto& hinge = root.AddComponent<engine::HingeJoint2D>();
  hinge.setUseMotor(true);
  // The very high torque limit lets the motor hold its speed against the body's mass of 50 and
  // against knocks.
  hinge.setMotor({kCrossMotorSpeed, kCrossTorque});
  root.AddComponent<game::Cross>();
}

HazardPieces::Recipe HazardPieces::BouncingBall() const {
  return [art = troll_](engine::GameObject& root) { BuildTrollBall(root, art); };
}

void HazardPieces::BuildTrollBall(engine::GameObject& root, const engine::Sprite& art) {
  root.setTag("TrollBall");
  AddPicture(root, art, "body", 0);
  auto& body = root.AddComponent<engine::Rigidbody2D>();
  // At 0.01 the ball has 1/5000 of the cross's mass, so it gives way easily when the two meet.
  body.setMass(0.01f);
  body.setGravityScale(0.6f);
  auto& collider = root.AddComponent<engine::CircleCollider2D>();
  // Half of the declared width, so the collider's diameter equals SIZE.x.
  collider.setRadius(game::TrollBall::SIZE.x * 0.5f);
  // High bounce with no friction lets the ball keep most of its speed after a contact.
  collider.setBounciness(0.9f);
  collider.setFriction(0);
  root.AddComponent<game::TrollBall>();
}

HazardPieces::Recipe HazardPieces::BlackHole() const {
  return [art = hole_, warp = warp_](engine::GameObject& root) { BuildBlackHole(root, art, warp); };
}

void HazardPieces::BuildBlackHole(engine::GameObject& root, const engine::Sprite& art,
                                  const HazardSounds::Clip& warp) {
  AddPicture(root, art, "core", 0);
  auto& trigger = root.AddComponent<engine::CircleCollider2D>();
  // The trigger reaches only 40 percent of the hole's radius, so touching the rim isn't enough to
  // set it off.
  trigger.setRadius(HazardArt::kBlackHoleRadius * 0.4f);
  // A trigger reports overlaps without pushing, so the hole doesn't act as a solid obstacle.
  trigger.setIsTrigger(true);
  root.AddComponent<BlackHoleCore>().sound_warp = warp;
}

}  // namespace game
