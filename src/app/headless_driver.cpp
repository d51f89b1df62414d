/*
 * Steps the scene through a frame count fixed in advance, with no waiting between frames. Run
 * feeds the listed taps, times each frame for the summary, and has the screenshot requested just
 * before the last one.
 */
#include "app/headless_driver.h"

#include <chrono>
#include <cmath>

namespace app {

HeadlessDriver::HeadlessDriver(engine::Runtime& runtime, const Options& options)
    : runtime_(runtime), options_(options) {}

// An explicit frame count wins over seconds; with neither, 10 s make 600 frames. Part of a frame
// rounds up to a whole one.
long HeadlessDriver::FrameBudget() const {
  if (options_.frames) return *options_.frames;
  double seconds = options_.seconds.value_or(10.0);
  return static_cast<long>(std::ceil(seconds / kFrameDelta));
}

// The last frame is drawn offscreen and written at its end.
void HeadlessDriver::RequestScreenshot() {
  if (options_.screenshotFile.empty()) return;
  runtime_.renderer().CaptureScreenshot(options_.screenshotFile,
                                        [this](bool ok, const std::string& error) {
                                          if (!ok) screenshot_error_ = error;
                                        });
}

long HeadlessDriver::Run(RunSummary& summary) {
  using Clock = std::chrono::steady_clock;
  engine::Scene& scene = runtime_.scene();
  long frames = FrameBudget();
  for (long frame = 0; frame < frames; ++frame) {
    engine::Input& input = scene.input();
    input.BeginFrame();
    if (tap_frames_.count(frame)) {
      // Press and release fall within one frame, so a tap leaves nothing held for the next.
      input.PointerPress({0, 0});
      input.PointerRelease({0, 0});
    }
    if (frame == frames - 1) RequestScreenshot();
    auto start = Clock::now();
    scene.RunFrame(kFrameDelta);
    std::chrono::duration<double, std::milli> spent = Clock::now() - start;
    summary.AddFrameTime(spent.count());
  }
  return frames;
}

}  // namespace app
