#pragma once
// The particle field: the particle template ("Ticle", on the physics layer "Ticle"), the goal
// line template (a trigger tagged "Goal") and the spawner that places both under "layer_ticle".
#include "engine/core/scene.h"

namespace game {

class TicleObjects {
 public:
  static void Build(engine::Scene& scene);

 private:
  static const engine::Template& AddTicle(engine::Scene& scene);
  static const engine::Template& AddGoal(engine::Scene& scene);
};

}  // namespace game
