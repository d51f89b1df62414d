/*
 * Draws grid lines through a renderer overlay that exists only while the component is enabled.
 * OnEnable registers a callback to Draw, which asks for the line positions around the main camera
 * on each call and converts them to screen pixels. overlay_ holds the handle, and -1 means nothing
 * is registered.
 */
#include "game/world/grid.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace game {

engine::StaticValue<bool> Grid::drawn{false};

namespace {
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 0.5f};

std::vector<float> Lines(float centre, float reach, float spacing) {
  std::vector<float> lines;
  // A spacing of 0 would never advance the loop below.
  if (spacing <= 0) return lines;
  for (float a = centre - reach; a < centre + reach; a += spacing) {
    // Snapping to multiples of the spacing keeps lines fixed in the world as the camera moves:
    // with spacing 30, a = -700 gives -720.
    lines.push_back(std::floor(a / spacing) * spacing);
  }
  return lines;
}
}  // namespace

std::vector<float> Grid::HorizontalLines(float cy) const {
  return Lines(cy, 800, height);
}

std::vector<float> Grid::VerticalLines(float cx) const {
  return Lines(cx, 1200, width);
}

void Grid::OnDisable() {
  auto* renderer = scene().TryService<engine::Renderer>();
  if (renderer && overlay_ >= 0) renderer->RemoveOverlay(overlay_);
  // The callback captures this, so the overlay must go before the component does; resetting the
  // handle lets OnEnable register again.
  overlay_ = -1;
}

void Grid::OnEnable() {
  auto* renderer = scene().TryService<engine::Renderer>();
  if (!drawn || !renderer || overlay_ >= 0) return;
  overlay_ = renderer->AddOverlay(kOverlayOrder, [this](engine::Painter& p) { Draw(p); });
}

// Each line runs across the whole screen, which is all of its endless length that shows.
void Grid::Draw(engine::Painter& painter) {
  engine::Camera* cam = engine::Camera::Main(scene());
  if (!cam) return;
  engine::Vec3 c = cam->transform().position();
  for (float y : HorizontalLines(c.y)) {
    float sy = cam->WorldToScreenPoint({c.x, y}).y;
    painter.FillRect({0, sy, static_cast<float>(painter.width()), 1}, kGrey);
  }
  for (float x : VerticalLines(c.x)) {
    float sx = cam->WorldToScreenPoint({x, c.y}).x;
    painter.FillRect({sx, 0, 1, static_cast<float>(painter.height())}, kGrey);
  }
}

}  // namespace game
