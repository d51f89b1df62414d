#pragma once
// Where a frame's bands are cut: evenly at first, then so that each band holds about as much
// drawing as the others did in the frame before (rows count, and the commands drawn in them),
// so that the rows where balls and trails crowd are shared out over more bands. Any cut draws
// the same pixels.
#include <cstddef>
#include <vector>

namespace engine {

class BandRows {
 public:
  // Cuts `height` rows into `bands` bands from what was noted for the last cut.
  void Cut(int height, int bands);
  int top(int band) const { return edges_[static_cast<std::size_t>(band)]; }
  int bottom(int band) const { return edges_[static_cast<std::size_t>(band) + 1]; }
  // The commands band `band` of this cut drew.
  void Note(int band, std::size_t drawn) { drawn_[static_cast<std::size_t>(band)] = drawn; }

 private:
  void CutEvenly(int height, int bands);

  std::vector<int> edges_;
  std::vector<std::size_t> drawn_;
  std::vector<float> row_costs_;
};

}  // namespace engine
