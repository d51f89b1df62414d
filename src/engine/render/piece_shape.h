#pragma once
// What two triangles (a b c) and (a c d) make together, when they can be drawn as one shape: an
// upright rectangle of one colour, or an untextured ribbon piece. Recording and drawing ask the
// same questions, so a ribbon comes out the same whichever of them builds its pieces.
#include <optional>

#include "engine/render/upright_rect.h"
#include "engine/render/vertex.h"

namespace engine {

class PieceShape {
 public:
  // The rectangle, when a b c d make an upright one of one colour with its texture region laid
  // straight.
  static std::optional<UprightRect> OneColourRect(const Vertex& a, const Vertex& b, const Vertex& c,
                                                  const Vertex& d);
  // Whether a b c d make a convex quad coloured alike at each end (a with d, b with c) that
  // TriangleFiller::FillPiece draws to within a level of a byte of its two triangles.
  static bool IsRibbonPiece(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
};

}  // namespace engine
