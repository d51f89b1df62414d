#include "engine/render/band_rows.h"

#include <algorithm>

namespace engine {

namespace {
// Thinner bands than this cost more in setting up each shape again than they share out.
constexpr int kFewestRows = 3;
// A row (of the sky and rock layers drawn over every row) costs about this many commands.
constexpr float kCommandsPerRow = 5;
}  // namespace

void BandRows::CutEvenly(int height, int bands) {
  edges_.resize(static_cast<std::size_t>(bands) + 1);
  for (int band = 0; band <= bands; ++band) {
    edges_[static_cast<std::size_t>(band)] = height * band / bands;
  }
  drawn_.assign(static_cast<std::size_t>(bands), 0);
  row_costs_.resize(static_cast<std::size_t>(height));
}

void BandRows::Cut(int height, int bands) {
  if (edges_.size() != static_cast<std::size_t>(bands) + 1 || edges_.back() != height) {
    CutEvenly(height, bands);
    return;
  }
  float total = 0;
  for (int band = 0; band < bands; ++band) {
    int rows = bottom(band) - top(band);
    if (rows == 0) continue;
    float cost = 1 + static_cast<float>(drawn_[static_cast<std::size_t>(band)]) /
                         (kCommandsPerRow * static_cast<float>(rows));
    std::fill(row_costs_.begin() + top(band), row_costs_.begin() + bottom(band), cost);
    total += cost * rows;
  }
  int band = 1;
  int from = 0;
  float sum = 0;
  for (int y = 0; y < height && band < bands; ++y) {
    sum += row_costs_[static_cast<std::size_t>(y)];
    if (sum >= total * band / bands && y + 1 - from >= kFewestRows) {
      edges_[static_cast<std::size_t>(band++)] = y + 1;
      from = y + 1;
    }
  }
  for (; band < bands; ++band) edges_[static_cast<std::size_t>(band)] = height;
  std::fill(drawn_.begin(), drawn_.end(), 0);
}

}  // namespace engine
