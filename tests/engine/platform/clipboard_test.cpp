/*
 * Checks that texts are kept in a list in record mode and handed to SDL in live mode, where a
 * missing video subsystem makes the call fail with one line on stderr.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Clipboard, RecordModeKeepsTheTextsInOrder) {
  Clipboard clipboard(PlatformMode::kRecord);
  EXPECT_TRUE(clipboard.SetText("Beat my record at #Quibbo: https://example.com"));
  EXPECT_TRUE(clipboard.SetText("second\nline"));
  EXPECT_EQ(
      clipboard.recorded(),
      (std::vector<std::string>{"Beat my record at #Quibbo: https://example.com", "second\nline"}));
}

TEST(Clipboard, LiveModeReachesTheDesktopClipboard) {
  // SDL's clipboard works only while its video subsystem is up.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  Clipboard clipboard(PlatformMode::kLive);
  EXPECT_TRUE(clipboard.SetText("shared text"));
  char* text = SDL_GetClipboardText();
  EXPECT_STREQ(text, "shared text");
  // SDL hands over a copy that the caller must free with SDL_free.
  SDL_free(text);
  EXPECT_TRUE(clipboard.recorded().empty());
  // Left running, video would let the next test's SetText succeed.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(Clipboard, LiveModeWithoutVideoFailsWithOneLine) {
  Clipboard clipboard(PlatformMode::kLive);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(clipboard.SetText("text"));
  std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
}

}  // namespace
}  // namespace engine
