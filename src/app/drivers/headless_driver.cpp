/*
 * Drives the scene for a fixed number of frames without waiting for real time. For each frame Run
 * opens the input, FeedFrame puts in at most one tap, and then the scene runs with the same time
 * step. SetTaps and SetAutoplay have to be called before Run to count from its first frame.
 */
#include "app/drivers/headless_driver.h"

#include <chrono>
#include <cmath>

#include "app/bot/autoplay.h"

namespace app {

HeadlessDriver::HeadlessDriver(engine::Runtime& runtime, const Options& options)
    : runtime_(runtime), options_(options) {}

long HeadlessDriver::FrameBudget() const {
  if (options_.frames) return *options_.frames;
  // Without a limit the run lasts 10 s, which is 600 frames. Rounding up means even 0.01 s gives
  // one frame.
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

void HeadlessDriver::Feed(const Tap& tap, engine::Input& input) {
  if (!tap.click) {
    input.KeyPress(engine::Key::Space);
    input.KeyRelease(engine::Key::Space);
    return;
  }
  engine::Vec2 at{static_cast<float>(tap.click->first), static_cast<float>(tap.click->second)};
  input.PointerPress(at);
  input.PointerRelease(at);
}

void HeadlessDriver::FeedFrame(long frame, engine::Input& input) {
  std::optional<Tap> tap;
  // A listed tap wins, and the bot is not asked at all in that frame.
  if (auto listed = taps_.find(frame); listed != taps_.end()) {
    tap = listed->second;
  } else if (bot_) {
    tap = bot_->NextTap();
  }
  if (!tap) return;
  Feed(*tap, input);
  if (!options_.recordFile.empty()) fed_.emplace(frame, *tap);
}

long HeadlessDriver::Run(RunSummary& summary) {
  using Clock = std::chrono::steady_clock;
  engine::Scene& scene = runtime_.scene();
  long frames = FrameBudget();
  for (long frame = 0; frame < frames; ++frame) {
    engine::Input& input = scene.input();
    input.BeginFrame();
    FeedFrame(frame, input);
    if (frame == frames - 1) RequestScreenshot();
    // Only RunFrame is timed, so the bot's NextTap in FeedFrame is left out of the summary.
    auto start = Clock::now();
    scene.RunFrame(kFrameDelta);
    std::chrono::duration<double, std::milli> spent = Clock::now() - start;
    summary.AddFrameTime(spent.count());
  }
  return frames;
}

}  // namespace app
