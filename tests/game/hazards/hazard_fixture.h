/*
 * Lets a test place single hazards in a ball scene and stop or restart them at will. BuildHazards
 * comes first, since Make adds its recipe to that scene's templates and Freeze needs the scene's
 * TimeManager.
 */
#pragma once
// The ball scene with the hazards' and pick-ups' templates, and pieces made on demand.
#include <functional>
#include <string>
#include <vector>

#include "game/hazards/laser_bullet.h"
#include "game/hazards/time_manager.h"
#include "game/scene/audio_objects.h"
#include "game/scene/hazard_objects.h"
#include "game/scene/hazard_pieces.h"
#include "game/scene/pickup_objects.h"
#include "game/world/camera_follow.h"
#include "support/ball_scene_fixture.h"

namespace testing_support {

class HazardFixture : public BallSceneFixture {
 protected:
  void BuildHazards(std::function<void(engine::Scene&)> extra = nullptr) {
    BuildBalls([extra](engine::Scene& s) {
      AddBlock(s, {0, -280}, {1e5f, 40});
      game::AudioObjects::Build(s);
      game::HazardObjects::Build(s);
      game::PickupObjects::Build(s);
      if (extra) extra(s);
    });
  }
  engine::GameObject& Make(game::HazardPieces::Recipe recipe, engine::Vec3 at) {
    // The running number gives each piece its own template name (piece0, piece1), so a test can
    // make the same recipe several times.
    std::string name = "piece" + std::to_string(made_++);
    return scene.Instantiate(scene.templates().Add(name, std::move(recipe)), at);
  }
  static void Freeze(bool frozen) {
    // A duration of 0 schedules no reset, so a freeze holds until the test thaws it.
    game::TimeManager::instance()->SetEnemyTimeScale(frozen ? 0 : 1, 0);
  }
  std::vector<game::LaserBullet*> Bullets() const {
    return scene.FindObjectsOfType<game::LaserBullet>();
  }
  static game::CameraFollow& follow() { return *game::CameraFollow::instance(); }
  static float cameraX() { return follow().transform().position().x; }

  game::HazardPieces pieces;

 private:
  int made_ = 0;
};

}  // namespace testing_support
