#pragma once
// A game scene with physics and the renderer: layers, camera rig, managers and the ball objects.
// Blocks and extra objects can be added before the balls are made.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "game/balls/hero.h"
#include "game/balls/hero_manager.h"
#include "game/flow/game_manager.h"
#include "game/scene/ball_objects.h"
#include "game/scene/camera_rig.h"
#include "game/scene/flow_objects.h"
#include "game/scene/scene_layers.h"
#include "game/scene/world_objects.h"
#include "support/game_fixture.h"

namespace testing_support {

class BallSceneFixture : public GameFixture {
 protected:
  BallSceneFixture() {
    scene.AddService(physics);
    scene.AddHook(physics);
    scene.AddService(renderer);
    scene.AddHook(renderer);
  }
  ~BallSceneFixture() override { scene.DestroyAll(); }

  // `before` runs after the layers and camera, before the balls exist.
  void BuildBalls(std::function<void(engine::Scene&)> before = nullptr) {
    BuildWithStore([before](engine::Scene& s) {
      game::SceneLayers::Build(s);
      game::CameraRig::Build(s);
      game::FlowObjects::Build(s);
      game::WorldObjects::Build(s);
      if (before) before(s);
      game::BallObjects::Build(s);
    });
  }
  // Armed and started, as after the first tap of a run.
  void StartPlay() {
    Frames(1);  // the run controller's start step disarms a first load
    run()->flagEnabled = true;
    run()->ChildStartGame();
  }
  static void AddBlock(engine::Scene& s, engine::Vec2 center, engine::Vec2 size) {
    engine::GameObject& block = s.CreateObject("block");
    block.setLayer(s.layers().NameToLayer("Block"));
    block.transform().setPosition(engine::Vec3(center, 0));
    block.AddComponent<engine::BoxCollider2D>().setSize(size);
  }
  static game::GameManager* run() { return game::GameManager::instance(); }
  static game::HeroManager* balls() { return game::HeroManager::instance(); }
  static game::Hero& ball(int i) { return *balls()->heroes().at(i); }

  engine::PhysicsWorld physics{scene};
  engine::Renderer renderer{scene};
};

}  // namespace testing_support
