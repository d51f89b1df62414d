#pragma once
// The menu screens: preload, title, info and pause.
#include "engine/core/scene.h"

namespace game {

class ScreenObjects {
 public:
  static void Build(engine::Scene& scene);
  // The four store and social buttons in a row at height `y` from the bottom, as the title and
  // the game over both show them.
  static void BuildLinks(engine::GameObject& parent, const char* prefix, float y);

 private:
  static void BuildPreload(engine::Scene& scene);
  static void BuildTitle(engine::Scene& scene);
  static void BuildInfo(engine::Scene& scene);
  static void BuildPause(engine::Scene& scene);
};

}  // namespace game
