#pragma once
// Runs the game without a display: a fixed 1/60 s per frame, taps fed from a replay or from the
// autoplay bot, and the run summary at the end. Same seed, same taps: same run. With --record every
// tap fed is kept, so the run can be written as a replay.
#include <map>
#include <string>

#include "app/cli/command_line.h"
#include "app/cli/tap_list.h"
#include "app/report/run_summary.h"
#include "engine/runtime/runtime.h"

namespace app {

class Autoplay;

class HeadlessDriver {
 public:
  static constexpr float kFrameDelta = 1.0f / 60.0f;

  HeadlessDriver(engine::Runtime& runtime, const Options& options);
  // Runs every frame; returns the number of frames run.
  long Run(RunSummary& summary);
  void SetTaps(std::map<long, Tap> taps) { taps_ = std::move(taps); }
  // The bot taps where the replay has nothing.
  void SetAutoplay(Autoplay* bot) { bot_ = bot; }
  // Every tap fed during the run, by frame (kept only when recording).
  const std::map<long, Tap>& fedTaps() const { return fed_; }
  // Set when --screenshot was given and the picture could not be written.
  const std::string& screenshotError() const { return screenshot_error_; }
  // Feeds one tap into the frame's input: a tap key, or a click (press and release) at a pixel.
  static void Feed(const Tap& tap, engine::Input& input);

 private:
  long FrameBudget() const;
  void RequestScreenshot();
  void FeedFrame(long frame, engine::Input& input);

  engine::Runtime& runtime_;
  const Options& options_;
  std::map<long, Tap> taps_;
  std::map<long, Tap> fed_;
  Autoplay* bot_ = nullptr;
  std::string screenshot_error_;
};

}  // namespace app
