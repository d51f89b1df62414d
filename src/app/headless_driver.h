#pragma once
// Runs the game without a display: a fixed 1/60 s per frame, taps fed from a list of frame
// numbers, and the run summary at the end. Same seed, same taps: same run.
#include <set>
#include <string>

#include "app/command_line.h"
#include "app/run_summary.h"
#include "engine/runtime/runtime.h"

namespace app {

class HeadlessDriver {
 public:
  static constexpr float kFrameDelta = 1.0f / 60.0f;

  HeadlessDriver(engine::Runtime& runtime, const Options& options);
  // Runs every frame; returns the number of frames run.
  long Run(RunSummary& summary);
  void SetTapFrames(std::set<long> frames) { tap_frames_ = std::move(frames); }
  // Set when --screenshot was given and the picture could not be written.
  const std::string& screenshotError() const { return screenshot_error_; }

 private:
  long FrameBudget() const;
  void RequestScreenshot();

  engine::Runtime& runtime_;
  const Options& options_;
  std::set<long> tap_frames_;
  std::string screenshot_error_;
};

}  // namespace app
