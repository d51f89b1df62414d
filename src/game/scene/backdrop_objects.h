#pragma once
// What the view shows besides the cave's pieces: the background strip template and
// "layer_background", the opening stretch at index 0 (rock floor and ceiling and the first strip,
// so the view is cave before the first chunk arrives) and "FollowBlock", which rides with the
// camera and carries the debug grid.
#include "engine/core/scene.h"

namespace game {

class BackdropObjects {
 public:
  // After CaveObjects: the opening stretch is built from the rock brick's template.
  static void Build(engine::Scene& scene);

 private:
  static void BuildOpening(engine::Scene& scene, const engine::Template& strip);
};

}  // namespace game
