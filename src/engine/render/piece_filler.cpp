#include "engine/render/piece_filler.h"

#include "engine/render/argb.h"
#include "engine/render/piece_shape.h"
#include "engine/render/rect_blitter.h"
#include "engine/render/triangle_filler.h"

namespace engine {

void PieceFiller::Piece(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  ++drawn_;
  if (std::optional<UprightRect> rect = PieceShape::OneColourRect(a, b, c, d)) {
    RectBlitter::Fill(target_, rect->x, rect->y, rect->w, rect->h, argb::Premultiply(a.color));
  } else if (PieceShape::IsRibbonPiece(a, b, c, d)) {
    TriangleFiller::FillPiece(target_, {a.position, b.position, c.position, d.position}, a.color,
                              b.color);
  } else {
    TriangleFiller::Fill(target_, nullptr, a, b, c);
    TriangleFiller::Fill(target_, nullptr, a, c, d);
  }
}

}  // namespace engine
