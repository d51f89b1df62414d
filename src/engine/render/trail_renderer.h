#pragma once
// A ribbon left behind by a moving object: a point is added whenever the object has moved
// `minVertexDistance`, and each point lives `time` seconds of game time. The head has
// `startWidth` and `startColor`, the oldest end `endWidth` and `endColor`, both times the
// material's "_Color".
#include <vector>

#include "engine/core/color.h"
#include "engine/core/recycling_allocator.h"
#include "engine/core/vec2.h"
#include "engine/render/render_component.h"

namespace engine {

class TrailRenderer : public RenderComponent {
 public:
  // Lifetime of a point in seconds.
  float time = 5;
  float startWidth = 1;
  float endWidth = 0;
  Color startColor = Color::White();
  Color endColor = Color::White();
  float minVertexDistance = 1;
  // While false no point is added; the trail left so far still fades away.
  bool emitting = true;

  // Removes every point.
  void Clear();
  // Points recorded on the trail; while emitting, the drawn head follows the object too.
  int positionCount() const { return static_cast<int>(points_.size()); }

  void Advance(float gameDelta, double gameTime) override;
  void Draw(Painter& painter, const Camera& camera) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  struct Point {
    Vec2 position;
    double born = 0;
  };
  // In the scene's blocks: a fresh ball's trail reuses a gone one's buffer.
  std::vector<Point, RecyclingAllocator<Point>> points_;
  double now_ = 0;
};

}  // namespace engine
