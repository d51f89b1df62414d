// The real game in a real X window (under Xvfb, with a window manager as every desktop has): the
// title goes fullscreen and back with F11, then xdotool clicks the title's play button and taps
// with real X input events, and the picture the game leaves shows play at the window's size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "quibbo_run.h"
#include "screen_reference.h"

namespace {

using testing_support::Quote;

constexpr int kWidth = 960;
constexpr int kHeight = 640;
// The X screen, larger than the window, so fullscreen changes the size.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;

// The whole window run is stopped after this long, so a stuck X server or game fails the test
// instead of hanging it.
constexpr int kHardLimitSeconds = 90;
// timeout(1) exits with this when the limit ran out.
constexpr int kTimedOut = 124;

bool Installed(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A private X server: Xvfb picks a free display itself and writes its number to a file, so
// parallel runs never race for one, and nothing waits on a signal that may come too early. The
// window manager says it is up by running its start-up command; fullscreen needs one.
std::string XvfbPart(const std::string& folder) {
  std::string display = Quote(folder + "/display");
  std::string managing = Quote(folder + "/managing");
  return "Xvfb -displayfd 3 -nolisten tcp -screen 0 " + std::to_string(kScreenWidth) + "x" +
         std::to_string(kScreenHeight) + "x24 3>" + display + " 2>" + Quote(folder + "/xvfb.log") +
         " & xvfb=$!; trap 'kill $game $wm $xvfb 2>/dev/null' EXIT; "
         "i=0; until [ -s " +
         display +
         " ]; do i=$((i+1)); "
         "[ $i -gt 200 ] && { echo 'Xvfb did not start' >&2; exit 3; }; sleep 0.1; done; "
         "export DISPLAY=:$(cat " +
         display + "); export XDG_CACHE_HOME=" + Quote(folder) +
         "; openbox --sm-disable --startup 'touch " + managing + "' 2>" +
         Quote(folder + "/wm.log") + " & wm=$!; i=0; until [ -e " + managing +
         " ]; do i=$((i+1)); "
         "[ $i -gt 200 ] && { echo 'the window manager did not start' >&2; exit 6; }; "
         "sleep 0.1; done; ";
}

// Presses F11 and waits up to 10 s for the window manager to give the window its new size;
// notes the size it saw in the sizes file either way.
std::string ToggleFullscreen(const std::string& size, const std::string& sizes) {
  return "xdotool key --window $w F11; i=0; while :; do "
         "eval $(xdotool getwindowgeometry --shell $w); "
         "[ \"${WIDTH}x${HEIGHT}\" = " +
         size +
         " ] && break; i=$((i+1)); [ $i -gt 100 ] && break; sleep 0.1; done; "
         "echo ${WIDTH}x${HEIGHT} >>" +
         sizes + "; ";
}

// Polls for the game's window while the game still runs, for at most 20 s.
const char* kFindWindow =
    "w=; i=0; while [ -z \"$w\" ]; do "
    "kill -0 $game 2>/dev/null || { echo 'the game quit before its window showed' >&2; exit 4; }; "
    "i=$((i+1)); [ $i -gt 200 ] && { echo 'no game window after 20 s' >&2; exit 5; }; "
    "sleep 0.1; w=$(xdotool search --name '^Quibbo$' 2>/dev/null | head -n 1); done; ";

// Starts the game, waits for its window and for the title (a loaded two-core machine running the
// sanitized build shows it seconds late), toggles fullscreen on and off, clicks play three times
// (once one took, the later ones are taps), then taps with the space key.
std::string PlayScript(std::pair<int, int> play, const std::string& folder,
                       const std::string& screenshot) {
  std::string at = std::to_string(play.first) + " " + std::to_string(play.second);
  std::string sizes = Quote(folder + "/sizes");
  return XvfbPart(folder) + "SDL_VIDEODRIVER=x11 " + Quote(QUIBBO_BINARY) +
         " --mute --seconds 20 --data-dir " + Quote(folder + "/data") + " --screenshot " +
         Quote(screenshot) + " & game=$!; " + kFindWindow + "sleep 6; " +
         ToggleFullscreen(std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight),
                          sizes) +
         "sleep 1; " +
         ToggleFullscreen(std::to_string(kWidth) + "x" + std::to_string(kHeight), sizes) +
         "sleep 1; "
         "xdotool mousemove --window $w " +
         at +
         " click 1; sleep 1; "
         "xdotool mousemove --window $w " +
         at +
         " click 1; sleep 1; "
         "xdotool mousemove --window $w " +
         at +
         " click 1; sleep 0.5; "
         "for i in 1 2 3 4; do xdotool key --window $w space; sleep 0.4; done; "
         "wait $game; status=$?; game=; exit $status";
}

TEST(WindowTest, ClickingPlayInARealWindowStartsPlay) {
  if (!Installed("Xvfb") || !Installed("xdotool") || !Installed("openbox")) {
    GTEST_SKIP() << "Xvfb, xdotool or openbox is missing; scripts/setup installs them";
  }
  std::string reason;
  auto reference = testing_support::ScreenReference::Make(kWidth, kHeight, reason);
  ASSERT_TRUE(reference) << reason;
  // The regions tell the screens apart at all.
  ASSERT_GT(reference->title.MeanDifference(reference->play, reference->pauseBox), 20);

  std::string folder = testing_support::FreshFolder("window");
  std::string screenshot = folder + "/window.png";
  std::string script = PlayScript(reference->playButton, folder, screenshot);
  // timeout(1) runs the script in a process group of its own and signals all of it.
  auto run =
      testing_support::QuibboRun::Shell("timeout -k 10 " + std::to_string(kHardLimitSeconds) +
                                        " sh -c " + Quote(script) + " </dev/null");
  ASSERT_NE(run.exitCode, kTimedOut)
      << "the window run was stopped after " << kHardLimitSeconds << " s: " << run.err;
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The window manager obeyed both toggles, so the run went through both sizes.
  std::ifstream seen(folder + "/sizes");
  std::string fullscreen;
  std::string windowed;
  seen >> fullscreen >> windowed;
  EXPECT_EQ(fullscreen, std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight));
  EXPECT_EQ(windowed, std::to_string(kWidth) + "x" + std::to_string(kHeight));
  auto window = testing_support::Picture::Load(screenshot);
  ASSERT_TRUE(window) << "the game wrote no screenshot: " << run.err;
  // Laid out for the window again, not for the screen it filled a moment ago.
  ASSERT_EQ(window->width, kWidth);
  ASSERT_EQ(window->height, kHeight);
  EXPECT_GT(window->MeanDifference(reference->title, reference->playBox), 20)
      << "the title's play button is still on show";
  EXPECT_LT(window->MeanDifference(reference->play, reference->pauseBox), 10)
      << "the HUD's pause button is not on show";
}

}  // namespace
