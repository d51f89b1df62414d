#pragma once
// Untextured ribbon pieces drawn straight into a raster target, each as the offscreen backend
// would record it from the same corners: an upright rectangle of one colour as a fill, a ribbon
// piece in one walk, anything else as its two triangles.
#include <cstddef>

#include "engine/render/raster_target.h"
#include "engine/render/ribbon_builder.h"

namespace engine {

class PieceFiller final : public RibbonBuilder::Sink {
 public:
  explicit PieceFiller(const RasterTarget& target) : target_(target) {}
  void Piece(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) override;
  // Pieces drawn so far.
  std::size_t drawn() const { return drawn_; }

 private:
  const RasterTarget& target_;
  std::size_t drawn_ = 0;
};

}  // namespace engine
