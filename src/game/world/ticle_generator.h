#pragma once
// Scatters particles into free space just beyond the view's right edge as the camera advances,
// and puts a goal line across the cave every GOAL_INTERVAL units of camera travel.
#include "engine/core/component.h"
#include "engine/core/template.h"
#include "engine/core/vec2.h"

namespace game {

class TicleGenerator : public engine::Component {
 public:
  // Camera travel between two particle batches; world streaming's look-ahead margin too.
  static constexpr float TICLE_INTERVAL = 200;
  static constexpr float GOAL_INTERVAL = 2000;

  const engine::Template* ticle = nullptr;
  const engine::Template* goal = nullptr;
  engine::GameObject* layerTicle = nullptr;
  engine::Vec2 ticle_padding{20, 20};
  engine::Vec2 back_padding{0, 40};
  engine::Vec2 lastCam;
  engine::Vec2 lastTicle;
  engine::Vec2 lastGoal;

  // The band of heights particle centres are drawn from.
  float YLow() const;
  float YHigh() const;
  // True when a particle at `p` would touch no rock, spike ball, spike or cross.
  bool IsFree(engine::Vec2 p) const;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void SpawnBatch();
  void TrySpawn(engine::Vec2 p);
};

}  // namespace game
