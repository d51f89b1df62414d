#include "game/world/circle.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"

namespace game {

// The outline starts at 20 degrees and its last point closes it on the first.
void Circle::OnStart() {
  line = gameObject().GetComponent<engine::LineRenderer>();
  if (!line || segments <= 0) return;
  line->setPositionCount(segments + 1);
  line->useWorldSpace = false;
  constexpr float kDegrees = std::numbers::pi_v<float> / 180;
  for (int k = 0; k <= segments; ++k) {
    float a = (20 + static_cast<float>(k) * 360.0f / static_cast<float>(segments)) * kDegrees;
    line->SetPosition(k, {xradius * std::sin(a), yradius * std::cos(a), 0});
  }
  line->sortingLayerName = sortingLayer;
}

}  // namespace game
