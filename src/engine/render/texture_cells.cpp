/*
 * Cuts a large picture into clear, flat and mixed parts. Of walks the grid of cells row by row,
 * classifies each through ReadCell, joins equal neighbours into runs and grows the piece above
 * where it matches. Clear runs yield no piece, and the share of the area still drawn is summed at
 * the end.
 */
#include "engine/render/texture_cells.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
enum class CellLook : std::uint8_t { Clear, Flat, Mixed };

struct CellRead {
  CellLook look;
  std::uint32_t rgba;
};

std::uint32_t TexelAt(const PixelBuffer& pixels, int x, int y) {
  std::uint32_t rgba = 0;
  std::memcpy(&rgba, pixels.data() + static_cast<std::size_t>(y) * pixels.pitch() + 4 * x, 4);
  return rgba;
}

bool TexelClear(const PixelBuffer& pixels, int x, int y) {
  return pixels.data()[static_cast<std::size_t>(y) * pixels.pitch() + 4 * x + 3] == 0;
}

// The cell at (cx, cy), read with a one-texel ring around it.
CellRead ReadCell(const PixelBuffer& pixels, int cx, int cy) {
  const int k = TextureCells::kCell;
  // Cell 1 reads texels 15 to 32, clipped at the picture's edges.
  int x0 = std::max(cx * k - 1, 0);
  int y0 = std::max(cy * k - 1, 0);
  int x1 = std::min(cx * k + k + 1, pixels.width());
  int y1 = std::min(cy * k + k + 1, pixels.height());
  std::uint32_t first = TexelAt(pixels, x0, y0);
  bool clear = true;
  bool flat = true;
  for (int y = y0; y < y1 && (clear || flat); ++y) {
    for (int x = x0; x < x1; ++x) {
      clear = clear && TexelClear(pixels, x, y);
      flat = flat && TexelAt(pixels, x, y) == first;
    }
  }
  // Tested before flat, so texels of zero alpha count as clear whatever their colours. Clear and
  // mixed cells report rgba 0, which lets SameLook join them.
  if (clear) return {CellLook::Clear, 0};
  if (flat) return {CellLook::Flat, first};
  return {CellLook::Mixed, 0};
}

bool SameLook(const CellRead& a, const CellRead& b) {
  return a.look == b.look && a.rgba == b.rgba;
}
}  // namespace

// Cells in a row of the same look join into runs; a run joins the one above it when both
// span the same columns with the same look.
TextureCells TextureCells::Of(const PixelBuffer& pixels) {
  TextureCells cells;
  if (static_cast<long>(pixels.width()) * pixels.height() < kLeastPixels) return cells;
  // Rounds up: a width of 300 gives 19 columns, the last 12 texels wide.
  int columns = (pixels.width() + kCell - 1) / kCell;
  int rows = (pixels.height() + kCell - 1) / kCell;
  // Indices of the pieces that reach the row above; indices stay good when pieces_ grows and moves
  // its storage.
  std::vector<std::size_t> open;
  std::vector<std::size_t> next;
  bool saves = false;
  for (int cy = 0; cy < rows; ++cy) {
    next.clear();
    int y = cy * kCell;
    int h = std::min(kCell, pixels.height() - y);
    for (int cx = 0; cx < columns;) {
      CellRead look = ReadCell(pixels, cx, cy);
      int end = cx + 1;
      while (end < columns && SameLook(ReadCell(pixels, end, cy), look)) ++end;
      int x = cx * kCell;
      int w = std::min(end * kCell, pixels.width()) - x;
      cx = end;
      saves = saves || look.look != CellLook::Mixed;
      if (look.look == CellLook::Clear) continue;
      Kind kind = look.look == CellLook::Flat ? Kind::Flat : Kind::Mixed;
      auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
        const Piece& p = cells.pieces_[i];
        return p.x == x && p.w == w && p.kind == kind && p.rgba == look.rgba && p.y + p.h == y;
      });
      if (above != open.end()) {
        // Carried into `next` so that the following row can extend it again.
        cells.pieces_[*above].h += h;
        next.push_back(*above);
      } else {
        cells.pieces_.push_back({x, y, w, h, kind, look.rgba});
        next.push_back(cells.pieces_.size() - 1);
      }
    }
    std::swap(open, next);
  }
  // All cells were mixed, so the picture is left whole with a drawn share of 1. A fully clear one
  // has no pieces either, but its share comes out as 0.
  if (!saves) {
    cells.pieces_.clear();
    return cells;
  }
  double drawn = 0;
  for (const Piece& p : cells.pieces_) drawn += static_cast<double>(p.w) * p.h;
  cells.drawn_share_ =
      static_cast<float>(drawn / (static_cast<double>(pixels.width()) * pixels.height()));
  return cells;
}

}  // namespace engine
