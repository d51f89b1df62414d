#pragma once
// Single triangles into a raster target, scanline by scanline, with colour and texture
// coordinates interpolated across them and the nearest texel taken. Pixels whose centres lie on
// an edge shared by two triangles are drawn by exactly one of them.
#include "engine/render/raster_target.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace engine {

class TriangleFiller {
 public:
  // A null texture fills with the vertex colours.
  static void Fill(const RasterTarget& target, const Texture* texture, const Vertex& a,
                   const Vertex& b, const Vertex& c);
};

}  // namespace engine
