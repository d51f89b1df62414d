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

  // Takes each piece in turn: corners a b c d, drawn as triangles (a b c) and (a c d).
  class Sink {
   public:
    virtual void Piece(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) = 0;

   protected:
    ~Sink() = default;
  };

  static void Build(std::span<const RibbonPoint> points, bool textured,
                    std::vector<Vertex>& vertices, std::vector<int>& indices);
  static void Build(std::span<const RibbonPoint> points, bool textured, Sink& sink);

  // Rows [top, bottom) that the pieces of an untextured ribbon stay inside; everywhere when a
  // point is not a number.
  struct Reach {
    float top, bottom;
  };
  static Reach ReachOf(std::span<const RibbonPoint> points);
  // The pieces Build makes of an untextured ribbon, in the same order, leaving out pieces that
  // cover no pixel centre of rows [top, bottom).
  static void BuildRows(std::span<const RibbonPoint> points, float top, float bottom, Sink& sink);
};

}  // namespace engine
