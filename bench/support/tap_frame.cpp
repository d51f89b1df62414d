/*
 * Input is begun and the tap recorded before RunFrame, so press and release fall within one frame.
 */
#include "support/tap_frame.h"

#include "engine/core/scene.h"

namespace bench_support {

void TapFrame(engine::Scene& scene, bool tap) {
  scene.input().BeginFrame();
  if (tap) {
    scene.input().PointerPress({1, 1});
    scene.input().PointerRelease({1, 1});
  }
  scene.RunFrame(1.0f / 60.0f);
}

}  // namespace bench_support
