/*
 * Keeps a frame's commands in a chain of fixed-size blocks and draws them into bands. Replay walks
 * the chain from where a band stopped, skips commands by their rows and leaves the rest to Draw,
 * which picks the filler by command type. Each band carries its own target, clip and position, so
 * replaying changes nothing in the list. Reset rewinds to the first block for the next frame and
 * frees no block.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/piece_filler.h"
#include "engine/render/quad_filler.h"
#include "engine/render/span_blender.h"
#include "engine/render/triangle_filler.h"

namespace engine {

DrawList::Band::Band(const RasterTarget& start, int top, int bottom)
    : target_(start), top_(top), bottom_(bottom) {
  target_.clipY0 = std::max(start.clipY0, top);
  // A band outside the starting clip gets an empty range, not a negative one: clip rows 0 to 50
  // with band 100 to 200 give 100 to 100.
  target_.clipY1 = std::max(target_.clipY0, std::min(start.clipY1, bottom));
}

DrawList::DrawList() : first_(std::make_unique<Block>()), last_(first_.get()) {}

DrawList::~DrawList() = default;

void DrawList::NextBlock() {
  // After a Reset, blocks from a longer frame are still chained here and are used again.
  if (!last_->next) last_->next = std::make_unique<Block>();
  last_ = last_->next.get();
}

// What the commands hold (kept copies, textures' looks) is let go now, not when overwritten;
// the others hold nothing and are left as they are.
void DrawList::Reset() {
  std::size_t left = size_;
  // When the last used block is full, b may become null, but left is then 0 and ends the loop.
  for (Block* b = first_.get(); left > 0; b = b->next.get()) {
    std::size_t n = std::min(left, kBlock);
    for (std::size_t i = 0; i < n; ++i) {
      if (std::holds_alternative<Copy>(b->commands[i])) b->commands[i] = Clear{};
    }
    left -= n;
  }
  size_ = 0;
  ribbons_.Reset();
  last_ = first_.get();
  published_.store(0, std::memory_order_relaxed);
}

std::size_t DrawList::Draw(Band& band, const Command& command) {
  RasterTarget& t = band.target_;
  auto draw = [&](const auto& c) -> std::size_t {
    using T = std::decay_t<decltype(c)>;
    if constexpr (std::is_same_v<T, Clear>) {
      // Clears the band's whole rows at full width, whatever the clip.
      for (int y = band.top_; y < band.bottom_; ++y) SpanBlender::Fill(c.color, t.Row(y), t.width);
    } else if constexpr (std::is_same_v<T, Fill>) {
      RectBlitter::Fill(t, c.x, c.y, c.w, c.h, c.color);
    } else if constexpr (std::is_same_v<T, Copy>) {
      RectBlitter::Draw(t, c.dst, c.plan);
    } else if constexpr (std::is_same_v<T, TexturedQuad>) {
      QuadFiller::Textured(t, c.corners, *c.texture, c.texels, c.tint);
    } else if constexpr (std::is_same_v<T, FlatQuad>) {
      QuadFiller::Flat(t, c.corners, c.color);
    } else if constexpr (std::is_same_v<T, Triangle>) {
      TriangleFiller::Fill(t, c.texture, c.a, c.b, c.c);
    } else if constexpr (std::is_same_v<T, RibbonPiece>) {
      TriangleFiller::FillPiece(t, c.corners, c.near, c.far);
    } else if constexpr (std::is_same_v<T, Ribbon>) {
      PieceFiller pieces(t);
      // Only the rows inside the current clip are built, and the pieces drawn are counted in place
      // of the single command.
      RibbonBuilder::BuildRows(c.points, static_cast<float>(t.clipY0), static_cast<float>(t.clipY1),
                               pieces);
      return pieces.drawn();
    } else {
      // Replaces the clip rather than narrowing it, then holds it to the band: rows 50 to 150 in
      // band 100 to 200 become 100 to 150.
      t.clipX0 = c.x0;
      t.clipX1 = c.x1;
      t.clipY0 = std::max(c.y0, band.top_);
      t.clipY1 = std::max(t.clipY0, std::min(c.y1, band.bottom_));
    }
    return 1;
  };
  return std::visit(draw, command);
}

void DrawList::Replay(Band& band, std::size_t end) const {
  if (!band.block_) band.block_ = first_.get();
  const Block* block = band.block_;
  float above = static_cast<float>(band.top_);
  float below = static_cast<float>(band.bottom_);
  for (std::size_t i = band.next_; i < end; ++i) {
    std::size_t at = i % kBlock;
    // Command 256 is slot 0 of the second block. Stepping waits until that command is due, because
    // the next block may not exist before then.
    if (at == 0 && i > 0) block = block->next.get();
    const Rows& rows = block->rows[at];
    // Clear and Clip carry rows reaching everywhere, so no band misses a clip change that later
    // commands depend on.
    if (rows.bottom <= above || rows.top >= below) continue;
    band.drawn_ += Draw(band, block->commands[at]);
  }
  // A band stopped at a block's end steps into the next block when it goes on.
  band.block_ = block;
  // An `end` behind the band's position must not move it back, or commands would be drawn twice.
  band.next_ = std::max(band.next_, end);
}

}  // namespace engine
