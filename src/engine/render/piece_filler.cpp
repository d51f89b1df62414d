#include "engine/render/piece_filler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/argb.h"
#include "engine/render/piece_shape.h"
#include "engine/render/rect_blitter.h"
#include "engine/render/triangle_filler.h"

namespace engine {

namespace {
// Whether corners all finite lie wholly above or below the clip's rows, so that neither a walk
// nor its two triangles would draw a pixel: told before the costlier questions of shape.
bool MissesClipRows(const RasterTarget& target, const Vertex& a, const Vertex& b, const Vertex& c,
                    const Vertex& d) {
  float ys[4] = {a.position.y, b.position.y, c.position.y, d.position.y};
  if (!std::isfinite(ys[0] + ys[1] + ys[2] + ys[3])) return false;
  auto [top, bottom] = std::minmax({ys[0], ys[1], ys[2], ys[3]});
  return FirstCentre(bottom) <= target.clipY0 || FirstCentre(top) >= target.clipY1;
}
}  // namespace

void PieceFiller::Piece(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  ++drawn_;
  if (std::optional<UprightRect> rect = PieceShape::OneColourRect(a, b, c, d)) {
    RectBlitter::Fill(target_, rect->x, rect->y, rect->w, rect->h, argb::Premultiply(a.color));
  } else if (MissesClipRows(target_, a, b, c, d)) {
    return;
  } else if (PieceShape::IsRibbonPiece(a, b, c, d)) {
    TriangleFiller::FillPiece(target_, {a.position, b.position, c.position, d.position}, a.color,
                              b.color);
  } else {
    TriangleFiller::Fill(target_, nullptr, a, b, c);
    TriangleFiller::Fill(target_, nullptr, a, c, d);
  }
}

}  // namespace engine
