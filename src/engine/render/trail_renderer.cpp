#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/ribbon_builder.h"
#include "engine/render/world_to_screen.h"

namespace engine {

void TrailRenderer::Clear() {
  points_.clear();
}

void TrailRenderer::OnCreate() {
  RenderComponent::OnCreate();
  points_ = decltype(points_)(RecyclingAllocator<Point>(scene().blocks()));
}

// A trail switched back on starts afresh instead of bridging the gap.
void TrailRenderer::OnEnable() {
  RenderComponent::OnEnable();
  Clear();
}

void TrailRenderer::Advance(float /*gameDelta*/, double gameTime) {
  now_ = gameTime;
  std::erase_if(points_, [&](const Point& p) { return now_ - p.born >= time; });
  if (!emitting) return;
  Vec2 here = transform().position().xy();
  if (points_.empty() || Vec2::Distance(points_.back().position, here) >= minVertexDistance) {
    points_.push_back({here, now_});
  }
}

void TrailRenderer::Draw(Painter& painter, const Camera& camera) {
  if (points_.empty() || time <= 0) return;
  // A trail of an object at rest covers no pixel; drawn, it would still count as a change.
  Vec2 here = transform().position().xy();
  if (std::all_of(points_.begin(), points_.end(),
                  [&](const Point& p) { return p.position == here; })) {
    return;
  }
  WorldToScreen map(camera);
  const Texture* texture = material().mainTexture().get();
  float repeat = material().mainTextureScale().x;
  Color tint = material().color();
  float scale = camera.pixelsPerUnit() * 0.5f;
  auto point = [&](Vec2 world, double born, float u) {
    float t = std::clamp(static_cast<float>((now_ - born) / time), 0.0f, 1.0f);
    return RibbonPoint{map(world), (startWidth + (endWidth - startWidth) * t) * scale,
                       Color::Multiply(Color::Lerp(startColor, endColor, t), tint), u * repeat};
  };
  Painter::Scratch& scratch = painter.scratch();
  std::vector<RibbonPoint>& ribbon = scratch.ribbon;
  ribbon.clear();
  // The head follows the object between added points, while it still emits.
  if (emitting) ribbon.push_back(point(transform().position().xy(), now_, 0));
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
    float u = static_cast<float>(ribbon.size()) / static_cast<float>(points_.size());
    ribbon.push_back(point(it->position, it->born, u));
  }
  painter.DrawRibbon(texture, ribbon, texture != nullptr && repeat > 0);
}

}  // namespace engine
