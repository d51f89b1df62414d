#pragma once
// A runtime writing into a fresh data directory, its scene built by `build`, loaded and run for
// one frame: the starting point of the whole-game frame benchmarks.
#include <functional>

#include "engine/runtime/runtime.h"
#include "support/temp_data_dir.h"

namespace bench_support {

class StartedScene {
 public:
  explicit StartedScene(std::function<void(engine::Scene&)> build);

  engine::Scene& scene() { return runtime_.scene(); }

 private:
  static engine::RuntimeOptions OptionsFor(const TempDataDir& folder);

  TempDataDir folder_;
  engine::Runtime runtime_;
};

}  // namespace bench_support
