/*
 * Fetches the line renderer at creation and draws the track once at start, in the shape that behav
 * names; a static ball gets no line.
 */
#include "game/hazards/spikle_path.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"

namespace game {

void SpiklePath::OnCreate() {
  lr = gameObject().GetComponent<engine::LineRenderer>();
  if (!lr) return;
  lr->sortingLayerName = "Items";
  lr->sortingOrder = -1;
}

void SpiklePath::OnStart() {
  if (behav == Spikle::SpikleBehav::UpDown || behav == Spikle::SpikleBehav::LeftRight) {
    DrawLine();
  } else if (behav == Spikle::SpikleBehav::Circle) {
    DrawCircle();
  }
}

void SpiklePath::DrawLine() {
  if (!lr) return;
  lr->setPositionCount(2);
  lr->SetPosition(0, engine::Vec3(line_path[0]));
  lr->SetPosition(1, engine::Vec3(line_path[1]));
  float length = engine::Vec2::Distance(line_path[0], line_path[1]);
  // Rounded down to whole repeats: a track 200 long with lw 10 gets 20.
  lr->material().setMainTextureScale({std::floor(length / lw), 1});
}

void SpiklePath::DrawCircle() {
  if (!lr) return;
  constexpr float kDegrees = 3.14159265f / 180.0f;
  // The extra point repeats the first and closes the ring: 36 segments take 37 points, 10 degrees
  // apart.
  lr->setPositionCount(segments + 1);
  for (int k = 0; k <= segments; ++k) {
    // The first point lies 20 degrees clockwise from the top, and the last, at 380, meets it
    // again.
    float a = (20.0f + static_cast<float>(k) * 360.0f / static_cast<float>(segments)) * kDegrees;
    lr->SetPosition(k, {circle_rad * std::sin(a), circle_rad * std::cos(a), 0});
  }
  // The circumference serves as the length: radius 100 and lw 10 give 62.8, cut to 62.
  lr->material().setMainTextureScale({std::floor(2 * 3.14159265f * circle_rad / lw), 1});
}

}  // namespace game
