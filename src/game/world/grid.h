#pragma once
// A snapping grid for lining up level pieces: a developer aid, drawn over the game only when
// the developer asks for it on the command line (--debug-grid), never in a player's run.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/static_value.h"
#include "engine/core/vec2.h"

namespace engine {
class Painter;
}

namespace game {

class Grid : public engine::Component {
 public:
  // Spacing of the vertical and horizontal lines in world units.
  float width = 30;
  float height = 30;

  // Heights of the horizontal lines around a drawing camera at height `cy`.
  std::vector<float> HorizontalLines(float cy) const;
  // Positions of the vertical lines around a drawing camera at `cx`.
  std::vector<float> VerticalLines(float cx) const;
  bool shown() const { return overlay_ >= 0; }

  // Whether grids draw: set once by the app, before the scene loads, from --debug-grid.
  static engine::StaticValue<bool> drawn;

  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr int kOverlayOrder = 1000;
  void Draw(engine::Painter& painter);

  int overlay_ = -1;
};

}  // namespace game
