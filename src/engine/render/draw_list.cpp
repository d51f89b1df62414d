#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/quad_filler.h"
#include "engine/render/span_blender.h"
#include "engine/render/triangle_filler.h"

namespace engine {

void DrawList::Replay(const RasterTarget& start, int top, int bottom) const {
  RasterTarget band = start;
  auto clipRows = [&](int y0, int y1) {
    band.clipY0 = std::max(y0, top);
    band.clipY1 = std::max(band.clipY0, std::min(y1, bottom));
  };
  clipRows(start.clipY0, start.clipY1);
  auto draw = [&](const auto& c) {
    using T = std::decay_t<decltype(c)>;
    if constexpr (std::is_same_v<T, Clear>) {
      for (int y = top; y < bottom; ++y) SpanBlender::Fill(c.color, band.Row(y), band.width);
    } else if constexpr (std::is_same_v<T, Fill>) {
      RectBlitter::Fill(band, c.x, c.y, c.w, c.h, c.color);
    } else if constexpr (std::is_same_v<T, Copy>) {
      RectBlitter::Draw(band, c.dst, c.plan);
    } else if constexpr (std::is_same_v<T, TexturedQuad>) {
      QuadFiller::Textured(band, c.corners, *c.texture, c.texels, c.tint);
    } else if constexpr (std::is_same_v<T, FlatQuad>) {
      QuadFiller::Flat(band, c.corners, c.color);
    } else if constexpr (std::is_same_v<T, Triangle>) {
      TriangleFiller::Fill(band, c.texture, c.a, c.b, c.c);
    } else {
      band.clipX0 = c.x0;
      band.clipX1 = c.x1;
      clipRows(c.y0, c.y1);
    }
  };
  for (const Command& command : commands_) std::visit(draw, command);
}

}  // namespace engine
