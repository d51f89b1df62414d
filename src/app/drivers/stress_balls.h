#pragma once
// Test option --stress-balls N: once play has started, keeps N balls alive by spawning fresh ones
// beside the leading ball at the end of every frame. Only the benchmarks use it.
#include "engine/core/frame_hook.h"

namespace app {

class StressBalls : public engine::FrameHook {
 public:
  explicit StressBalls(int count) : count_(count) {}
  void OnFrameEnd(float realDelta) override;

 private:
  int count_;
};

}  // namespace app
