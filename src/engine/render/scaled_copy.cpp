#include "engine/render/scaled_copy.h"

#include <algorithm>

#include "engine/render/span_blender.h"

namespace engine {

namespace {
// Shorter clear or opaque stretches are blended with their neighbours: a run costs more than
// the few pixels it saves.
constexpr int kShortestRun = 8;
// Texels a tinted copy is made in at a time: a piece is cleared and blended while it is in cache.
constexpr int kTintPiece = 4096;
}  // namespace

ScaledCopy::ScaledCopy(const Key& key, std::vector<std::uint32_t> pixels)
    : key_(key), pixels_(std::make_shared<const std::vector<std::uint32_t>>(std::move(pixels))) {
  row_starts_.reserve(static_cast<std::size_t>(key_.height) + 1);
  one_colour_rows_.reserve(static_cast<std::size_t>(key_.height));
  for (int y = 0; y < key_.height; ++y) {
    const std::uint32_t* row = pixels_->data() + static_cast<long>(y) * key_.width;
    row_starts_.push_back(static_cast<int>(runs_.size()));
    CutRow(row);
    one_colour_rows_.push_back(OneColour(row));
  }
  row_starts_.push_back(static_cast<int>(runs_.size()));
}

void ScaledCopy::CutRow(const std::uint32_t* row) {
  auto kindOf = [](std::uint32_t texel) {
    std::uint32_t alpha = texel >> 24;
    return alpha == 0 ? Kind::kClear : alpha == 255 ? Kind::kOpaque : Kind::kMixed;
  };
  std::size_t first = runs_.size();
  for (int x = 0; x < key_.width;) {
    Kind kind = kindOf(row[x]);
    int end = x + 1;
    while (end < key_.width && kindOf(row[end]) == kind) ++end;
    if (kind != Kind::kOpaque) opaque_ = false;
    if (end - x < kShortestRun) kind = Kind::kMixed;
    if (runs_.size() > first && runs_.back().kind == kind) {
      runs_.back().to = end;
    } else {
      runs_.push_back({x, end, kind});
    }
    x = end;
  }
}

bool ScaledCopy::OneColour(const std::uint32_t* row) const {
  return key_.width > 0 && (row[0] >> 24) == 255 &&
         std::all_of(row + 1, row + key_.width,
                     [&](std::uint32_t texel) { return texel == row[0]; });
}

std::shared_ptr<const std::vector<std::uint32_t>> ScaledCopy::TintedFor(argb::Tint tint,
                                                                        RasterWorkers& workers) {
  bool again = tint == last_tint_;
  last_tint_ = tint;
  if (!tinted_ || tinted_by_ != tint) {
    if (!again) return nullptr;
    if (!tinted_ || tinted_.use_count() > 1) {
      tinted_ = std::make_shared<std::vector<std::uint32_t>>(pixels_->size());
    }
    const std::uint32_t* from = pixels_->data();
    std::uint32_t* into = tinted_->data();
    int size = static_cast<int>(pixels_->size());
    // Blended over clear words, each texel comes out tinted and nothing else.
    workers.Run((size + kTintPiece - 1) / kTintPiece, [&](int piece) {
      int at = piece * kTintPiece;
      int count = std::min(kTintPiece, size - at);
      std::fill(into + at, into + at + count, 0u);
      SpanBlender::Blend(from + at, into + at, count, tint);
    });
    tinted_by_ = tint;
  }
  return tinted_;
}

// Blending a tinted copy untinted sums what blending the copy with the tint does.
ScaledCopy::Look ScaledCopy::LookFor(argb::Tint tint, RasterWorkers& workers) {
  bool opaqueStaysOpaque = tint.a == 255;
  if (!tint.white()) {
    if (auto tinted = TintedFor(tint, workers))
      return {std::move(tinted), argb::Tint{}, opaqueStaysOpaque};
  }
  return {pixels_, tint, tint.white()};
}

void ScaledCopy::Draw(const RasterTarget& target, int left, int top, const Look& look) const {
  int x0 = std::max(left, target.clipX0);
  int x1 = std::min(left + key_.width, target.clipX1);
  int y0 = std::max(top, target.clipY0);
  int y1 = std::min(top + key_.height, target.clipY1);
  if (x0 >= x1) return;
  for (int y = y0; y < y1; ++y) {
    const std::uint32_t* src = look.pixels->data() + static_cast<long>(y - top) * key_.width - left;
    std::uint32_t* dst = target.Row(y);
    // Equal texels come out equal in a tinted copy too, so the row's first stands for all.
    if (look.copiesOpaque && one_colour_rows_[static_cast<std::size_t>(y - top)]) {
      SpanBlender::Fill(src[x0], dst + x0, x1 - x0);
      continue;
    }
    for (int r = row_starts_[y - top]; r < row_starts_[y - top + 1]; ++r) {
      const Run& run = runs_[r];
      int from = std::max(run.from + left, x0);
      int to = std::min(run.to + left, x1);
      if (from >= to || run.kind == Kind::kClear) continue;
      if (run.kind == Kind::kOpaque && look.copiesOpaque) {
        std::copy(src + from, src + to, dst + from);
      } else {
        SpanBlender::Blend(src + from, dst + from, to - from, look.tint);
      }
    }
  }
}

}  // namespace engine
