#pragma once
// The run controller, the enemy clock, the object pool, the screen controller and the other
// managers and service facades, each on its own object.
#include "engine/core/scene.h"

namespace game {

class FlowObjects {
 public:
  static void Build(engine::Scene& scene);

 private:
  static void BuildServices(engine::Scene& scene);
};

}  // namespace game
