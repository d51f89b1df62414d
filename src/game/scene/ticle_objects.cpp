/*
 * Registers the particle and goal line templates and gives both to a new TicleGenerator as
 * pointers, so the templates must outlive it. Each template's sprites and sounds are fetched once
 * and captured, so setting up an instance does not fetch them again.
 */
#include "game/scene/ticle_objects.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/assets/cave_art.h"
#include "game/assets/sounds/sound_effects.h"
#include "game/flow/goal_line.h"
#include "game/world/ticle.h"
#include "game/world/ticle_generator.h"

namespace game {

void TicleObjects::Build(engine::Scene& scene) {
  auto& generator = scene.CreateObject("TicleGenerator").AddComponent<TicleGenerator>();
  generator.ticle = &AddTicle(scene);
  generator.goal = &AddGoal(scene);
}

// Particles float: no gravity, a little drag so that beat pushes fade.
const engine::Template& TicleObjects::AddTicle(engine::Scene& scene) {
  // Shared and const, so all particles read one list of skins instead of each holding a copy.
  auto skins =
      std::make_shared<const std::vector<engine::Sprite>>(CaveArt::TicleSkins(Ticle::SIZE.x));
  SoundEffects::Clip collect = SoundEffects::Collect();
  return scene.templates().Add("Ticle", [skins, collect](engine::GameObject& root) {
    root.setLayer(root.scene().layers().Add("Ticle"));
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.setGravityScale(0);
    body.setDrag(0.5f);
    // The radius is half the width, so the circle spans the same SIZE.x the skins are made for.
    root.AddComponent<engine::CircleCollider2D>().setRadius(Ticle::SIZE.x * 0.5f);
    // The picture sits on a child object, so it can be turned or scaled without touching the body
    // and collider. No sprite is set here; the choices are in ticle.skins.
    engine::GameObject& skin = root.scene().CreateObject("skin", &root);
    skin.AddComponent<engine::SpriteRenderer>().sortingLayerName = "Items";
    auto& ticle = root.AddComponent<Ticle>();
    ticle.skins = skins;
    ticle.sound_collect = collect;
  });
}

const engine::Template& TicleObjects::AddGoal(engine::Scene& scene) {
  engine::Sprite band = CaveArt::GoalBand(GoalLine::SIZE.x, GoalLine::SIZE.y);
  return scene.templates().Add("GoalLine", [band](engine::GameObject& root) {
    root.setTag("Goal");
    auto& trigger = root.AddComponent<engine::BoxCollider2D>();
    // Trigger and band both take their size from GoalLine::SIZE, so what is seen matches what is
    // touched.
    trigger.setSize(GoalLine::SIZE);
    trigger.setIsTrigger(true);
    root.AddComponent<engine::SpriteRenderer>().sprite = band;
    root.AddComponent<GoalLine>();
  });
}

}  // namespace game
