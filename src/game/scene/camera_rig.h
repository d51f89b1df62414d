#pragma once
// The main camera (view size, follow) and the backdrop that travels with it.
#include "engine/core/scene.h"

namespace engine {
class GameObject;
}

namespace game {

class CameraRig {
 public:
  static void Build(engine::Scene& scene);

 private:
  static void AddBackdrop(engine::GameObject& camera);
};

}  // namespace game
