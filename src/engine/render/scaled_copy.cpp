#include "engine/render/scaled_copy.h"

#include <algorithm>

#include "engine/render/span_blender.h"

namespace engine {

namespace {
// Shorter clear or opaque stretches are blended with their neighbours: a run costs more than
// the few pixels it saves.
constexpr int kShortestRun = 8;
}  // namespace

ScaledCopy::ScaledCopy(const Key& key, std::vector<std::uint32_t> pixels)
    : key_(key), pixels_(std::make_shared<const std::vector<std::uint32_t>>(std::move(pixels))) {
  row_starts_.reserve(static_cast<std::size_t>(key_.height) + 1);
  for (int y = 0; y < key_.height; ++y) {
    row_starts_.push_back(static_cast<int>(runs_.size()));
    CutRow(pixels_->data() + static_cast<long>(y) * key_.width);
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

std::shared_ptr<const std::vector<std::uint32_t>> ScaledCopy::TintedFor(argb::Tint tint) {
  bool again = tint == last_tint_;
  last_tint_ = tint;
  if (!tinted_ || tinted_by_ != tint) {
    if (!again) return nullptr;
    // Blended over clear words, each texel comes out tinted and nothing else.
    std::vector<std::uint32_t> tinted(pixels_->size(), 0);
    SpanBlender::Blend(pixels_->data(), tinted.data(), static_cast<int>(tinted.size()), tint);
    tinted_ = std::make_shared<const std::vector<std::uint32_t>>(std::move(tinted));
    tinted_by_ = tint;
  }
  return tinted_;
}

// Blending a tinted copy untinted sums what blending the copy with the tint does.
ScaledCopy::Look ScaledCopy::LookFor(argb::Tint tint) {
  bool opaqueStaysOpaque = tint.a == 255;
  if (!tint.white()) {
    if (auto tinted = TintedFor(tint)) return {std::move(tinted), argb::Tint{}, opaqueStaysOpaque};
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
