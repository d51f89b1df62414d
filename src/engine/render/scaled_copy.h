#pragma once
// A texture region stretched once to a whole-pixel size and kept, each row cut into runs of
// clear, opaque and translucent texels: a big stretched layer is then drawn by copying rows,
// skipping what is clear and blending only where something shows through.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/argb.h"
#include "engine/render/raster_target.h"
#include "engine/render/raster_workers.h"
#include "engine/render/screen_rect.h"

namespace engine {

class ScaledCopy {
 public:
  // What the copy was made from: a mip level's region, the size it was stretched to, mirroring.
  struct Key {
    int level = 0;
    ScreenRect texels;
    int width = 0;
    int height = 0;
    bool flipX = false;
    bool flipY = false;
    bool operator==(const Key&) const = default;
  };

  // `pixels` holds key.width × key.height premultiplied texels, row after row.
  ScaledCopy(const Key& key, std::vector<std::uint32_t> pixels);

  // How the copy is drawn with one tint: the texels to blend (held, so they stay while a frame
  // that drew them is still being finished) and the tint still to apply.
  struct Look {
    std::shared_ptr<const std::vector<std::uint32_t>> pixels;
    argb::Tint tint;
    bool copiesOpaque = false;
  };

  const Key& key() const { return key_; }
  // No texel lets anything through.
  bool opaque() const { return opaque_; }
  // A tint asked for twice in a row is folded into a tinted copy kept from then on, made by
  // `workers` in the frame that asks.
  Look LookFor(argb::Tint tint, RasterWorkers& workers);
  // The copy over the target with its top-left pixel at (left, top); reads only.
  void Draw(const RasterTarget& target, int left, int top, const Look& look) const;

 private:
  enum class Kind : std::uint8_t { kClear, kOpaque, kMixed };
  struct Run {
    int from;
    int to;
    Kind kind;
  };
  void CutRow(const std::uint32_t* row);
  // Whether the row is one opaque colour all along (a stretched vertical gradient's rows are).
  bool OneColour(const std::uint32_t* row) const;
  // The tinted copy for `tint` when one is kept or now worth making; null otherwise.
  std::shared_ptr<const std::vector<std::uint32_t>> TintedFor(argb::Tint tint,
                                                              RasterWorkers& workers);

  Key key_;
  std::shared_ptr<const std::vector<std::uint32_t>> pixels_;
  std::vector<Run> runs_;
  // Where each row's runs start in runs_, and one past the last row's.
  std::vector<int> row_starts_;
  // Rows of one opaque colour, drawn by filling instead of reading the copy's row.
  std::vector<bool> one_colour_rows_;
  bool opaque_ = true;
  // Written again in place for a new tint once no drawn frame holds it.
  std::shared_ptr<std::vector<std::uint32_t>> tinted_;
  argb::Tint tinted_by_;
  argb::Tint last_tint_;
};

}  // namespace engine
