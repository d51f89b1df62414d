#pragma once
// A scene with physics, the camera rig, the flow managers, the pool and the cave, but no balls:
// the camera stays where a test puts it.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/flow/game_manager.h"
#include "game/scene/audio_objects.h"
#include "game/scene/backdrop_objects.h"
#include "game/scene/camera_rig.h"
#include "game/scene/cave_objects.h"
#include "game/scene/flow_objects.h"
#include "game/scene/scene_layers.h"
#include "game/scene/world_objects.h"
#include "game/world/block_chunk.h"
#include "support/game_fixture.h"

namespace testing_support {

class CaveFixture : public GameFixture {
 protected:
  CaveFixture() {
    scene.AddService(physics);
    scene.AddHook(physics);
  }
  ~CaveFixture() override { scene.DestroyAll(); }

  void BuildCave(int width = 960, int height = 640,
                 std::function<void(engine::Scene&)> extra = nullptr) {
    BuildWithStore([=](engine::Scene& s) {
      game::SceneLayers::Build(s);
      game::CameraRig::Build(s);
      s.FindObjectOfType<engine::Camera>(true)->SetPixelSize(width, height);
      game::AudioObjects::Build(s);
      game::FlowObjects::Build(s);
      game::WorldObjects::Build(s);
      game::CaveObjects::Build(s);
      game::BackdropObjects::Build(s);
      if (extra) extra(s);
    });
    Frames(1);
  }
  void Live() {
    game::GameManager::instance()->flagEnabled = true;
    game::GameManager::instance()->flagReady = true;
  }
  engine::Transform& Cam() { return engine::Camera::Main(scene)->transform(); }
  void MoveCamera(float x) { Cam().setPosition({x, 0, -10}); }
  // A chunk at `x`, one frame old: planned, and its first column built when it builds fast.
  game::BlockChunk& MakeChunk(float x = 0) {
    engine::GameObject& chunk = scene.Instantiate(*scene.templates().Find("BlockChunk"), {x, 0, 0});
    Frames(1);
    return *chunk.GetComponent<game::BlockChunk>();
  }

  engine::PhysicsWorld physics{scene};
};

}  // namespace testing_support
