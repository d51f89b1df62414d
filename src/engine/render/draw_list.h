#pragma once
// The offscreen backend's drawing calls made ready to draw and kept in order, so a frame can be
// drawn band by band: each band replays the list cut to its rows, passing over the commands that
// keep to other rows without looking into them. Replaying only reads the list and the textures,
// so bands may be drawn on several threads, while the list is still being added to: a command
// once added stays where it is, and drawing threads see the commands up to the last Publish.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/render/quad.h"
#include "engine/render/raster_target.h"
#include "engine/render/rect_blitter.h"
#include "engine/render/ribbon_store.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace engine {

class DrawList {
  struct Block;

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
  // An untextured ribbon through points kept in the list, reaching rows [top, bottom): each
  // band builds and draws the pieces in its rows, as the backend would record them.
  struct Ribbon {
    std::span<const RibbonPoint> points;
    float top, bottom;
  };
  // The clip box from here on, in whole pixels, right and bottom exclusive.
  struct Clip {
    int x0, y0, x1, y1;
  };
  using Command =
      std::variant<Clear, Fill, Copy, TexturedQuad, FlatQuad, Triangle, RibbonPiece, Ribbon, Clip>;

  // Where one band's drawing has got to: its rows, its clip and the next command to draw.
  class Band {
   public:
    // Rows [top, bottom) of `start`, under its clip until a Clip.
    Band(const RasterTarget& start, int top, int bottom);
    // Commands that reached the band's rows and were drawn, a ribbon counting its pieces.
    std::size_t drawn() const { return drawn_; }

   private:
    friend class DrawList;
    RasterTarget target_;
    int top_;
    int bottom_;
    std::size_t next_ = 0;
    std::size_t drawn_ = 0;
    const Block* block_ = nullptr;
  };

  DrawList();
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;
  ~DrawList();

  // A command of type T made from `fields` in place in the list: a frame adds a thousand or
  // more.
  template <class T, class... Fields>
  void Add(Fields&&... fields) {
    std::size_t at = size_ % kBlock;
    if (at == 0 && size_ > 0) NextBlock();
    const T& made = last_->commands[at].template emplace<T>(std::forward<Fields>(fields)...);
    last_->rows[at] = RowsOf(made);
    ++size_;
  }
  // A copy of a ribbon's points that stays until Reset, for a Ribbon command.
  std::span<const RibbonPoint> Keep(std::span<const RibbonPoint> points) {
    return ribbons_.Keep(points);
  }
  bool empty() const { return size_ == 0; }
  // How many rows the last command added may touch.
  float lastRows() const {
    const Rows& rows = last_->rows[(size_ - 1) % kBlock];
    return rows.bottom - rows.top;
  }
  std::size_t size() const { return size_; }
  // Lets drawing threads see the commands added so far.
  void Publish() { published_.store(size_, std::memory_order_release); }
  // Commands drawing threads may draw.
  std::size_t published() const { return published_.load(std::memory_order_acquire); }
  // Forgets the commands, keeping the room they took; no band may be drawing.
  void Reset();
  // Draws the commands from where `band` got to up to `end` (at most published()).
  void Replay(Band& band, std::size_t end) const;

 private:
  // Rows a command may touch, [top, bottom), a little wider than it reaches.
  struct Rows {
    float top, bottom;
  };
  template <class T>
  static Rows RowsOf(const T& c) {
    // A pixel row y holds the centres y + 0.5; one row of margin each side keeps rounding out.
    auto rows = [](float a, float b) { return Rows{std::min(a, b) - 1, std::max(a, b) + 1}; };
    if constexpr (std::is_same_v<T, Fill>) {
      return rows(c.y, c.y + c.h);
    } else if constexpr (std::is_same_v<T, Copy>) {
      return rows(c.dst.y, c.dst.y + c.dst.h);
    } else if constexpr (std::is_same_v<T, TexturedQuad> || std::is_same_v<T, FlatQuad> ||
                         std::is_same_v<T, RibbonPiece>) {
      auto [low, high] =
          std::minmax({c.corners[0].y, c.corners[1].y, c.corners[2].y, c.corners[3].y});
      return rows(low, high);
    } else if constexpr (std::is_same_v<T, Ribbon>) {
      return rows(c.top, c.bottom);
    } else if constexpr (std::is_same_v<T, Triangle>) {
      return rows(std::min({c.a.position.y, c.b.position.y, c.c.position.y}),
                  std::max({c.a.position.y, c.b.position.y, c.c.position.y}));
    } else {
      return {-kEverywhere, kEverywhere};
    }
  }
  static constexpr float kEverywhere = 1e30f;
  void NextBlock();
  static constexpr std::size_t kBlock = 256;
  // Commands kept in blocks that never move, so threads may read while more are added.
  struct Block {
    std::array<Rows, kBlock> rows;
    std::array<Command, kBlock> commands;
    std::unique_ptr<Block> next;
  };
  // Draws `command` into the band; the commands' worth it drew.
  static std::size_t Draw(Band& band, const Command& command);

  std::unique_ptr<Block> first_;
  Block* last_;
  std::size_t size_ = 0;
  RibbonStore ribbons_;
  // On a line of its own: waiting threads read it all the time, and the recording thread writes
  // size_ with every command.
  alignas(64) std::atomic<std::size_t> published_ = 0;
};

}  // namespace engine
