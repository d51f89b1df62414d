#pragma once
// A polyline of given widths and colours through points in world space or in the object's
// local space. The material's main texture runs along it, repeated mainTextureScale.x times.
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/recycling_allocator.h"
#include "engine/core/vec3.h"
#include "engine/render/render_component.h"

namespace engine {

class LineRenderer : public RenderComponent {
 public:
  bool useWorldSpace = true;
  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Color::White();
  Color endColor = Color::White();

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows or shrinks the list; new points are at the origin.
  void setPositionCount(int count);
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::span<const Vec3> positions);
  using Positions = std::vector<Vec3, RecyclingAllocator<Vec3>>;
  const Positions& positions() const { return positions_; }

  void OnCreate() override;
  void Draw(Painter& painter, const Camera& camera) override;

 private:
  void KeepPositionsInSceneBlocks();
  // In the scene's blocks from the first set: a fresh hazard's outline reuses a gone one's
  // buffer.
  Positions positions_;
};

}  // namespace engine
