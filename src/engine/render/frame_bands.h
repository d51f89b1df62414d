#pragma once
// A frame's draw list drawn in horizontal bands on the raster threads while it is still being
// recorded: each thread takes a band that is behind the published commands, draws it up to them
// and lets it go, so every band sees its commands in order and comes out as if drawn alone.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "engine/render/band_rows.h"
#include "engine/render/draw_list.h"
#include "engine/render/raster_target.h"
#include "engine/render/raster_workers.h"

namespace engine {

class FrameBands {
 public:
  explicit FrameBands(RasterWorkers& workers);

  // The helpers start drawing `list` in `bands` bands as it is published. `start` (the picture
  // and clip the list begins with) is read when a band first draws, so it may change until the
  // list first publishes; both must outlive Finish.
  void Start(const DrawList& list, const RasterTarget& start, int bands);
  // Draws what is left of the list, published in full, with the caller's help; returns when the
  // whole list is drawn.
  void Finish();

 private:
  struct alignas(64) Slot {
    std::optional<DrawList::Band> band;
    // Commands the band has got through, read by threads looking for one that is behind.
    std::atomic<std::size_t> reached = 0;
    std::atomic<bool> taken = false;
  };
  // One thread's share: bands that are behind, looked for from `first` on, until the list is
  // closed and none is left behind.
  void Drain(int first);
  // Draws band `index` up to `ready` commands; false when another thread holds it.
  bool Take(int index, std::size_t ready);

  RasterWorkers& workers_;
  BandRows rows_;
  const DrawList* list_ = nullptr;
  const RasterTarget* start_ = nullptr;
  std::unique_ptr<Slot[]> slots_;
  int slot_count_ = 0;
  int bands_ = 0;
  std::atomic<bool> closed_ = false;
  bool helped_ = false;
  std::function<void(int)> job_;
};

}  // namespace engine
