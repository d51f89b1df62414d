#pragma once
// The two collections as scene data: the ball skins (with their pictures and trail colours) and
// the songs, each on its persistent manager's object.
#include "engine/core/scene.h"

namespace game {

class CatalogueObjects {
 public:
  static constexpr int kListSkinSize = 120;

  static void Build(engine::Scene& scene);

 private:
  static void BuildSkins(engine::Scene& scene);
  static void BuildSongs(engine::Scene& scene);
};

}  // namespace game
