#pragma once
// Upright rectangles into a raster target, row by row: flat fills, one-to-one texture copies and
// bilinear stretches, mirrored or not, with the tint folded into each texel. Shrunk copies read
// the texture's mip level nearest their scale, so a copy at half size is a one-to-one copy. Big
// stretches drawn at the same size again and again are stretched once, kept with the texture,
// and copied at whole pixels from then on.
#include <cstdint>

#include "engine/render/argb.h"
#include "engine/render/raster_target.h"
#include "engine/render/screen_rect.h"
#include "engine/render/texture.h"
#include "engine/render/upright_rect.h"

namespace engine {

class RectBlitter {
 public:
  // Blends premultiplied `color` over the pixels whose centres lie in the rectangle.
  static void Fill(const RasterTarget& target, float x, float y, float w, float h,
                   std::uint32_t color);
  // The texture's region `texels` (in texture pixels) over `dst`.
  static void Copy(const RasterTarget& target, const UprightRect& dst, const Texture& texture,
                   const ScreenRect& texels, argb::Tint tint);

 private:
  static void CopyOneToOne(const RasterTarget& target, const UprightRect& dst,
                           const Texture::Level& texture, int texelX, int texelY, argb::Tint tint);
  // The kept stretch of the region at the rectangle's whole-pixel size, made when worth it.
  static ScaledCopy* Kept(const UprightRect& dst, const Texture& texture,
                          const Texture::Level& level, const ScreenRect& texels);
  static void Stretch(const RasterTarget& target, const UprightRect& dst,
                      const Texture::Level& texture, const ScreenRect& texels, argb::Tint tint);
};

}  // namespace engine
