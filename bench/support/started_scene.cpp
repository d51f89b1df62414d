/*
 * Points the runtime at the temporary folder, installs the builder before Load, then runs one
 * frame without a tap so first-frame work is over.
 */
#include "support/started_scene.h"

#include "support/tap_frame.h"

namespace bench_support {

engine::RuntimeOptions StartedScene::OptionsFor(const TempDataDir& folder) {
  engine::RuntimeOptions options;
  options.dataDir = folder.path();
  return options;
}

StartedScene::StartedScene(std::function<void(engine::Scene&)> build)
    : runtime_(OptionsFor(folder_)) {
  scene().SetBuilder(std::move(build));
  scene().Load();
  TapFrame(scene(), false);
}

}  // namespace bench_support
