#pragma once
// The track under a moving spike ball: a textured line for a straight track, a closed polyline for
// a round one, with the texture repeated once per `lw` world units.
#include <array>

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "game/hazards/spikle.h"

namespace engine {
class LineRenderer;
}

namespace game {

class SpiklePath : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override;

  void DrawLine();
  void DrawCircle();

  Spikle::SpikleBehav behav = Spikle::SpikleBehav::Static;
  float circle_rad = 100;
  // Ends of a straight track, relative to the track object.
  std::array<engine::Vec2, 2> line_path;
  float lw = 10;
  int segments = 36;

 private:
  engine::LineRenderer* lr = nullptr;
};

}  // namespace game
