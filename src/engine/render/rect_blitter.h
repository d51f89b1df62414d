#pragma once
// Upright rectangles into a raster target, row by row: flat fills, one-to-one texture copies and
// bilinear stretches, mirrored or not, with the tint folded into each texel. Shrunk copies read
// the texture's mip level nearest their scale, so a copy at half size is a one-to-one copy. Big
// stretches drawn at the same size again and again are stretched once, kept with the texture,
// and copied at whole pixels from then on.
#include <cstdint>
#include <memory>

#include "engine/render/argb.h"
#include "engine/render/raster_target.h"
#include "engine/render/raster_workers.h"
#include "engine/render/screen_rect.h"
#include "engine/render/texture.h"
#include "engine/render/upright_rect.h"

namespace engine {

class RectBlitter {
 public:
  // Blends premultiplied `color` over the pixels whose centres lie in the rectangle.
  static void Fill(const RasterTarget& target, float x, float y, float w, float h,
                   std::uint32_t color);
  // A copy of a region made ready before drawing: the way it is drawn, the mip level and region
  // it reads, and for a kept stretch the copy and its look. Making it may fill the texture's
  // caches, with `workers` sharing out the making of kept copies; drawing it only reads.
  struct Plan {
    enum class Path { kNothing, kOneToOne, kKept, kStretch };
    Path path = Path::kNothing;
    Texture::Level level;
    ScreenRect texels;
    argb::Tint tint;
    std::shared_ptr<const ScaledCopy> kept;
    ScaledCopy::Look look;
  };
  static Plan Prepare(const UprightRect& dst, const Texture& texture, const ScreenRect& texels,
                      argb::Tint tint, RasterWorkers& workers);
  // The prepared region over `dst`.
  static void Draw(const RasterTarget& target, const UprightRect& dst, const Plan& plan);
  // Whether drawing the plan leaves every pixel of the target's clip box opaque and its own, so
  // that nothing drawn there before shows.
  static bool Covers(const RasterTarget& target, const UprightRect& dst, const Plan& plan);

 private:
  static void CopyOneToOne(const RasterTarget& target, const UprightRect& dst,
                           const Texture::Level& texture, int texelX, int texelY, argb::Tint tint);
  // The kept stretch of the region at the rectangle's whole-pixel size, made when worth it.
  static std::shared_ptr<ScaledCopy> Kept(const UprightRect& dst, const Texture& texture,
                                          const Texture::Level& level, const ScreenRect& texels,
                                          RasterWorkers& workers);
  static void Stretch(const RasterTarget& target, const UprightRect& dst,
                      const Texture::Level& texture, const ScreenRect& texels, argb::Tint tint);
};

}  // namespace engine
