// The real game in a real X window (under Xvfb): xdotool clicks the title's play button and taps
// with real X input events, and the picture the game leaves shows play, not the title.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "quibbo_run.h"
#include "screen_reference.h"

namespace {

using testing_support::Quote;

constexpr int kWidth = 960;
constexpr int kHeight = 640;

bool Installed(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A script for inside Xvfb: start the game, wait for its window, click play twice (the second
// click is the first tap when the first one took), then tap with the space key.
std::string PlayScript(std::pair<int, int> play, const std::string& dataDir,
                       const std::string& screenshot) {
  std::string at = std::to_string(play.first) + " " + std::to_string(play.second);
  return "SDL_VIDEODRIVER=x11 " + Quote(QUIBBO_BINARY) + " --mute --seconds 9 --data-dir " +
         Quote(dataDir) + " --screenshot " + Quote(screenshot) +
         " & game=$!; "
         "w=$(xdotool search --sync --name '^Quibbo$' | head -n 1); sleep 3; "
         "xdotool mousemove --window $w " +
         at +
         " click 1; sleep 1; "
         "xdotool mousemove --window $w " +
         at +
         " click 1; sleep 0.5; "
         "for i in 1 2 3 4; do xdotool key --window $w space; sleep 0.4; done; "
         "wait $game";
}

TEST(WindowTest, ClickingPlayInARealWindowStartsPlay) {
  if (!Installed("xvfb-run") || !Installed("xdotool")) {
    GTEST_SKIP() << "xvfb-run or xdotool is missing; scripts/setup installs both";
  }
  std::string reason;
  auto reference = testing_support::ScreenReference::Make(kWidth, kHeight, reason);
  ASSERT_TRUE(reference) << reason;
  // The regions tell the screens apart at all.
  ASSERT_GT(reference->title.MeanDifference(reference->play, reference->pauseBox), 20);

  std::string folder = testing_support::FreshFolder("window");
  std::string screenshot = folder + "/window.png";
  std::string script = PlayScript(reference->playButton, folder + "/data", screenshot);
  auto run = testing_support::QuibboRun::Shell(
      "xvfb-run -a -s '-screen 0 " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
      "x24' sh -c " + Quote(script));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto window = testing_support::Picture::Load(screenshot);
  ASSERT_TRUE(window) << "the game wrote no screenshot: " << run.err;
  ASSERT_EQ(window->width, kWidth);
  EXPECT_GT(window->MeanDifference(reference->title, reference->playBox), 20)
      << "the title's play button is still on show";
  EXPECT_LT(window->MeanDifference(reference->play, reference->pauseBox), 10)
      << "the HUD's pause button is not on show";
}

}  // namespace
