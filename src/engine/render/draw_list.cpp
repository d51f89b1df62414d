#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/quad_filler.h"
#include "engine/render/span_blender.h"
#include "engine/render/triangle_filler.h"

namespace engine {

namespace {
constexpr float kEverywhere = 1e30f;
}  // namespace

DrawList::Rows DrawList::RowsOf(const Command& command) {
  auto between = [](float a, float b) { return Rows{std::min(a, b), std::max(a, b)}; };
  auto rows = [&](const auto& c) -> Rows {
    using T = std::decay_t<decltype(c)>;
    if constexpr (std::is_same_v<T, Fill>) {
      return between(c.y, c.y + c.h);
    } else if constexpr (std::is_same_v<T, Copy>) {
      return between(c.dst.y, c.dst.y + c.dst.h);
    } else if constexpr (std::is_same_v<T, TexturedQuad> || std::is_same_v<T, FlatQuad> ||
                         std::is_same_v<T, RibbonPiece>) {
      auto [low, high] =
          std::minmax({c.corners[0].y, c.corners[1].y, c.corners[2].y, c.corners[3].y});
      return {low, high};
    } else if constexpr (std::is_same_v<T, Triangle>) {
      auto [low, high] = std::minmax({c.a.position.y, c.b.position.y, c.c.position.y});
      return {low, high};
    } else {
      return {-kEverywhere, kEverywhere};
    }
  };
  Rows r = std::visit(rows, command);
  // A pixel row y holds the centres y + 0.5; one row of margin each side keeps rounding out.
  return {r.top - 1, r.bottom + 1};
}

void DrawList::Add(Command command) {
  rows_.push_back(RowsOf(command));
  commands_.push_back(std::move(command));
}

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
    } else if constexpr (std::is_same_v<T, RibbonPiece>) {
      TriangleFiller::FillPiece(band, c.corners, c.near, c.far);
    } else {
      band.clipX0 = c.x0;
      band.clipX1 = c.x1;
      clipRows(c.y0, c.y1);
    }
  };
  float above = static_cast<float>(top);
  float below = static_cast<float>(bottom);
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    if (rows_[i].bottom <= above || rows_[i].top >= below) continue;
    std::visit(draw, commands_[i]);
  }
}

}  // namespace engine
