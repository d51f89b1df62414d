#pragma once
// Turns a polyline in screen pixels into triangles of varying width and colour. When textured,
// the texture coordinate u runs along the points and the strip is cut at every whole u, so each
// piece maps one copy of the texture (SDL textures do not wrap by themselves).
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/render/vertex.h"

namespace engine {

struct RibbonPoint {
  Vec2 position;
  float halfWidth = 0;
  Color color;
  float u = 0;
};

class RibbonBuilder {
 public:
  static constexpr int kMaxPieces = 8192;

  // The strip's triangles as index triples into `vertices`; both buffers are cleared first.
  static void Build(std::span<const RibbonPoint> points, bool textured,
                    std::vector<Vertex>& vertices, std::vector<int>& indices);
};

}  // namespace engine
