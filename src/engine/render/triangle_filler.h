#pragma once
// Single triangles (and ribbon pieces) into a raster target, scanline by scanline, with colour and
// texture coordinates interpolated across them and the nearest texel taken. Pixels whose centres
// lie on an edge shared by two triangles are drawn by exactly one of them.
#include "engine/render/quad.h"
#include "engine/render/raster_target.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace engine {

class TriangleFiller {
 public:
  // A null texture fills with the vertex colours.
  static void Fill(const RasterTarget& target, const Texture* texture, const Vertex& a,
                   const Vertex& b, const Vertex& c);
  // A piece of a ribbon: a convex quad whose corners 0 and 3 take the colour `near` and 1 and 2
  // `far`, filled in one walk with the colours of the plane through its first three corners
  // (the same as two triangles while its ends are parallel; off by little when they are not).
  static void FillPiece(const RasterTarget& target, const Quad& corners, Color near, Color far);
};

}  // namespace engine
