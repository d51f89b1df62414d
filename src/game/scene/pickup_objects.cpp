/*
 * Registers templates for the pick-ups, their pick effect and the score sprite, and creates the
 * generator and the arrow emitter as live objects. Build registers the pick effect first, because
 * AddPowerup stores its address in each Powerup it sets up. The generator keeps pointers to the
 * five power-up templates, so a Template must stay at its address while later ones are added. The
 * score sprite goes the other way: its template is handed to an EffectManager that must already be
 * in the scene.
 */
#include "game/scene/pickup_objects.h"

#include "engine/core/game_object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/assets/hazard_sounds.h"
#include "game/assets/pickup_art.h"
#include "game/assets/world_palette.h"
#include "game/pickups/effect_manager.h"
#include "game/pickups/got_one_effect.h"
#include "game/pickups/powerup_generator.h"
#include "game/pickups/powerup_pick_effect.h"
#include "game/scene/hazard_objects.h"

namespace game {

using Type = Powerup::TypePowerup;

void PickupObjects::Build(engine::Scene& scene) {
  const engine::Template& effect =
      scene.templates().Add("PowerupPickEffect", [](engine::GameObject& root) {
        HazardObjects::AddRing(root, 4, 0.6f);
        HazardObjects::AddSparks(root, WorldPalette::kGold, WorldPalette::kWhite, 320);
        root.AddComponent<PowerupPickEffect>();
      });
  BuildGenerator(scene, effect);
  BuildGotOne(scene);
  BuildArrows(scene);
}

// Art, clip and type are captured by value, so they outlast this call; the effect is captured by
// reference and must outlive the template. The collider is a trigger, so touching a pick-up
// reports contact without pushing the other body.
const engine::Template& PickupObjects::AddPowerup(engine::Scene& scene, const char* name, Type type,
                                                  const engine::Template& effect) {
  engine::Sprite art = PickupArt::Powerup(type);
  HazardSounds::Clip pick = HazardSounds::Pick();
  return scene.templates().Add(name, [art, pick, type, &effect](engine::GameObject& root) {
    // "Items" names two separate things: the physics layer set here and the sorting layer given to
    // the sprite below.
    root.setLayer(root.scene().layers().Add("Items"));
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = art;
    sprite.sortingLayerName = "Items";
    sprite.sortingOrder = 3;
    auto& area = root.AddComponent<engine::CircleCollider2D>();
    area.setRadius(PickupArt::kPowerupRadius);
    area.setIsTrigger(true);
    auto& powerup = root.AddComponent<Powerup>();
    powerup.type = type;
    powerup.sound_pick = pick;
    powerup.pick_effect = &effect;
  });
}

// Shields come twice as often as magnets and freezes.
void PickupObjects::BuildGenerator(engine::Scene& scene, const engine::Template& effect) {
  const engine::Template& magnet = AddPowerup(scene, "PowerupMagnet", Type::Magnet, effect);
  const engine::Template& shield = AddPowerup(scene, "PowerupShield", Type::Shield, effect);
  const engine::Template& freeze = AddPowerup(scene, "PowerupFreeze", Type::Freeze, effect);
  const engine::Template& song = AddPowerup(scene, "PowerupSong", Type::Song, effect);
  const engine::Template& skin = AddPowerup(scene, "PowerupSkin", Type::Skin, effect);
  auto& generator = scene.CreateObject("PowerupGenerator").AddComponent<PowerupGenerator>();
  // The shield fills two of the four slots, so an even draw gives it 1 in 2, and the magnet and
  // the freeze 1 in 4 each. Skin and song sit in a list of their own and leave these odds alone.
  generator.powerups = {&magnet, &shield, &freeze, &shield};
  generator.collection = {&skin, &song};
}

void PickupObjects::BuildGotOne(engine::Scene& scene) {
  engine::Sprite art = PickupArt::GotOne();
  const engine::Template& gotOne = scene.templates().Add("GotOne", [art](engine::GameObject& root) {
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = art;
    sprite.sortingLayerName = "Hero";
    sprite.sortingOrder = 5;
    root.AddComponent<GotOneEffect>();
  });
  // With no EffectManager found, the template is still registered but nobody is given it.
  if (auto* effects = scene.FindObjectOfType<EffectManager>(true)) effects->got_one_pref = &gotOne;
}

// One big arrow streaks across the view, moving with the camera.
void PickupObjects::BuildArrows(engine::Scene& scene) {
  engine::GameObject* camera = scene.Find("Main Camera");
  engine::GameObject& arrows = scene.CreateObject("ArrowParticles", camera);
  // At speed 700 for 0.6 seconds an arrow covers 420 units, so it starts 200 to one side of the
  // camera and ends about 220 beyond its centre.
  arrows.transform().setLocalPosition({-200, 0, 10});
  auto& particles = arrows.AddComponent<engine::ParticleSystem>();
  particles.material().setMainTexture(PickupArt::Arrow());
  particles.sortingLayerName = "Items";
  particles.sortingOrder = 10;
  particles.worldSpace = false;
  particles.maxParticles = 8;
  particles.startLifetime = {0.6f, 0.6f};
  particles.startSpeed = {700, 700};
  particles.startSize = {160, 160};
  // The alpha of 0.5 is scaled down to 0 by endAlphaFactor over the arrow's life.
  particles.startColorMin = particles.startColorMax = {1, 1, 1, 0.5f};
  particles.direction = 0;
  particles.spread = 0;
  particles.endAlphaFactor = 0;
}

}  // namespace game
