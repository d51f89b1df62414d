/*
 * Turns a list of points into a ribbon whose width, colour and texture coordinate follow the
 * distance travelled along the line. Draw first sums the segment lengths, then maps each point to
 * the screen and hands the ribbon to the painter, using the painter's scratch buffers for both
 * steps. Editing the points only changes the stored list, which is read afresh at each draw.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/ribbon_builder.h"
#include "engine/render/world_to_screen.h"

namespace engine {

void LineRenderer::OnCreate() {
  RenderComponent::OnCreate();
  KeepPositionsInSceneBlocks();
}

// Templates set the points before creation: they move to the scene's blocks at the first set.
void LineRenderer::KeepPositionsInSceneBlocks() {
  if (positions_.get_allocator().home()) return;
  // The points are copied into a new list built on the scene's allocator, so those set earlier
  // survive the move.
  positions_ =
      Positions(positions_.begin(), positions_.end(), RecyclingAllocator<Vec3>(scene().blocks()));
}

void LineRenderer::setPositionCount(int count) {
  KeepPositionsInSceneBlocks();
  // A negative count empties the list instead of turning into a huge unsigned size.
  positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= 0 && index < positionCount()) positions_[index] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions_[index] : Vec3{};
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
  KeepPositionsInSceneBlocks();
  positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::Draw(Painter& painter, const Camera& camera) {
  if (positions_.size() < 2) return;
  WorldToScreen map = useWorldSpace ? WorldToScreen(camera) : WorldToScreen(transform(), camera);
  Painter::Scratch& scratch = painter.scratch();
  std::vector<float>& along = scratch.along;
  along.assign(positions_.size(), 0);
  for (std::size_t i = 1; i < positions_.size(); ++i) {
    // Points (0,0), (3,4) and (3,9) give 0, 5 and 10, so the middle one lies at t = 0.5. Depth is
    // ignored.
    along[i] = along[i - 1] + Vec2::Distance(positions_[i].xy(), positions_[i - 1].xy());
  }
  float total = along.back();
  const Texture* texture = material().mainTexture().get();
  float repeat = material().mainTextureScale().x;
  Color tint = material().color();
  // Halved because a ribbon point takes a half width: at 100 pixels per unit, a width of 2 gives
  // 100 to each side.
  float scale = camera.pixelsPerUnit() * 0.5f;
  std::vector<RibbonPoint>& points = scratch.ribbon;
  points.clear();
  for (std::size_t i = 0; i < positions_.size(); ++i) {
    // Points that all coincide have no length to divide by, so they take the start values.
    float t = total > 0 ? along[i] / total : 0;
    points.push_back({map(positions_[i].xy()), (startWidth + (endWidth - startWidth) * t) * scale,
                      Color::Multiply(Color::Lerp(startColor, endColor, t), tint), t * repeat});
  }
  painter.DrawRibbon(texture, points, texture != nullptr && repeat > 0);
}

}  // namespace engine
