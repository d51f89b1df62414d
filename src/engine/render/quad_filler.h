#pragma once
// Turned quads (parallelograms: a rectangle under any affine map) into a raster target, one
// scanline span at a time: the span comes from the quad's edges, the texel position steps by a
// constant per pixel, and the nearest texel is taken, as SDL's triangles do.
#include <cstdint>

#include "engine/render/argb.h"
#include "engine/render/quad.h"
#include "engine/render/raster_target.h"
#include "engine/render/screen_rect.h"
#include "engine/render/texture.h"

namespace engine {

class QuadFiller {
 public:
  // The texture's region `texels` (in texture pixels) mapped onto `corners`.
  static void Textured(const RasterTarget& target, const Quad& corners, const Texture& texture,
                       const ScreenRect& texels, argb::Tint tint);
  // Premultiplied `color` over the quad.
  static void Flat(const RasterTarget& target, const Quad& corners, std::uint32_t color);
};

}  // namespace engine
