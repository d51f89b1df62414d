#pragma once
// The offscreen backend's drawing calls made ready to draw and kept in order, so a frame can be
// recorded first and then drawn band by band: each band replays the list cut to its rows,
// passing over the commands that keep to other rows without looking into them. Replaying only
// reads the list and the textures, so bands may be drawn on several threads.
#include <cstdint>
#include <variant>
#include <vector>

#include "engine/render/quad.h"
#include "engine/render/raster_target.h"
#include "engine/render/rect_blitter.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace engine {

class DrawList {
 public:
  struct Clear {
    std::uint32_t color;
  };
  struct Fill {
    float x, y, w, h;
    std::uint32_t color;
  };
  struct Copy {
    UprightRect dst;
    RectBlitter::Plan plan;
  };
  struct TexturedQuad {
    Quad corners;
    const Texture* texture;
    ScreenRect texels;
    argb::Tint tint;
  };
  struct FlatQuad {
    Quad corners;
    std::uint32_t color;
  };
  struct Triangle {
    const Texture* texture;
    Vertex a, b, c;
  };
  // Corners 0 and 3 coloured `near`, 1 and 2 `far`: see TriangleFiller::FillPiece.
  struct RibbonPiece {
    Quad corners;
    Color near, far;
  };
  // The clip box from here on, in whole pixels, right and bottom exclusive.
  struct Clip {
    int x0, y0, x1, y1;
  };
  using Command =
      std::variant<Clear, Fill, Copy, TexturedQuad, FlatQuad, Triangle, RibbonPiece, Clip>;

  void Add(Command command);
  bool empty() const { return commands_.empty(); }
  // Forgets the commands, keeping the room they took.
  void Reset() {
    commands_.clear();
    rows_.clear();
  }
  // Draws every command into the rows [top, bottom) of `start`, under its clip until a Clip.
  void Replay(const RasterTarget& start, int top, int bottom) const;

 private:
  // Rows a command may touch, [top, bottom), a little wider than it reaches.
  struct Rows {
    float top, bottom;
  };
  static Rows RowsOf(const Command& command);

  std::vector<Command> commands_;
  std::vector<Rows> rows_;
};

}  // namespace engine
