#pragma once
// A large texture cut into rectangles by what its pixels ask of a rasteriser: clear parts need
// no drawing at all, parts of one colour can be filled without sampling the texture, and only
// the rest must be copied. A cell counts as clear or flat only
// when the pixels around it agree too, so a linear filter reads nothing else near its edges.
#include <cstdint>
#include <vector>

#include "engine/render/pixel_buffer.h"

namespace engine {

class TextureCells {
 public:
  static constexpr int kCell = 16;
  // Textures with fewer pixels are drawn whole: cutting them saves less than the extra calls.
  static constexpr long kLeastPixels = 1L << 16;

  enum class Kind : std::uint8_t { Flat, Mixed };
  struct Piece {
    // Texels, from the top-left.
    int x, y, w, h;
    Kind kind;
    // Bytes R, G, B, A of a flat piece.
    std::uint32_t rgba;
  };

  // Empty for textures below kLeastPixels or with nothing to leave out or fill.
  static TextureCells Of(const PixelBuffer& pixels);

  bool empty() const { return pieces_.empty(); }
  // Every drawn part once; the clear parts are left out.
  const std::vector<Piece>& pieces() const { return pieces_; }
  // The part of the texture's area the pieces cover: 1 when it is drawn whole.
  float drawnShare() const { return drawn_share_; }

 private:
  std::vector<Piece> pieces_;
  float drawn_share_ = 1;
};

}  // namespace engine
