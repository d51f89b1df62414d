/*
 * Asks the renderer for pictures of a running scene and looks at what comes out. A capture is
 * requested first and carried out by a later frame, so the capture tests make their request, run
 * frames through the fixture, then inspect the file, the callback's values or the count of frames
 * drawn. The last test leaves files aside and reads pixels back from drawn frames to see how
 * overlays stack.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/screen_capture.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace render_test {
namespace {

std::vector<unsigned char> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t BigEndian(const std::vector<unsigned char>& b, std::size_t at) {
  // Widened to 32 bits before shifting, highest byte first: 0, 0, 3, 32 gives 3 × 256 + 32 = 800.
  // The caller makes sure that at + 3 is inside the buffer.
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
         (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

class ScreenshotFixture : public RenderFixture {
 protected:
  // A folder that was never created is no error here, which the missing-folder test relies on.
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("quibbo_render_" + std::to_string(::getpid()));
};

TEST_F(ScreenshotFixture, CaptureWritesAPngOfTheOutputSizeAtTheEndOfTheFrame) {
  UseOutput(800, 600);
  BuildWithCamera();
  std::filesystem::create_directories(dir);
  std::string path = (dir / "screenshot.png").string();
  bool reported = false;
  renderer.CaptureScreenshot(path, [&](bool ok, const std::string& error) {
    reported = true;
    EXPECT_TRUE(ok) << error;
  });
  EXPECT_FALSE(std::filesystem::exists(path));
  Frames(1);
  EXPECT_TRUE(reported);
  std::vector<unsigned char> png = ReadAll(path);
  // Stops before the reads below, which reach byte 23: signature in 0 to 7, chunk type in 12 to
  // 15, width from 16, height from 20.
  ASSERT_GT(png.size(), 24u);
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));
  EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
  EXPECT_EQ(BigEndian(png, 16), 800u);
  EXPECT_EQ(BigEndian(png, 20), 600u);
}

TEST_F(ScreenshotFixture, CaptureIntoAMissingFolderReportsTheFailure) {
  BuildWithCamera();
  std::string error;
  // Starts as true, so a callback that never runs fails the test too.
  bool ok = true;
  renderer.CaptureScreenshot((dir / "no" / "such" / "shot.png").string(),
                             [&](bool result, const std::string& why) {
                               ok = result;
                               error = why;
                             });
  Frames(1);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(error.empty());
}

TEST_F(ScreenshotFixture, HeadlessFramesAreDrawnOnlyWhenAPictureIsAsked) {
  renderer.setDrawEveryFrame(false);
  BuildWithCamera();
  Frames(3);
  EXPECT_EQ(renderer.framesDrawn(), 0);
  std::filesystem::create_directories(dir);
  renderer.CaptureScreenshot((dir / "last.png").string());
  Frames(2);
  // Of the five frames run, just the one that served the request was drawn.
  EXPECT_EQ(renderer.framesDrawn(), 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "last.png"));
}

TEST_F(RenderFixture, OverlaysDrawOverTheWorldInTheirOrder) {
  BuildWithCamera([](engine::Scene& s) {
    s.CreateObject("s").AddComponent<engine::SpriteRenderer>().sprite = Flat(100, 100);
  });
  // Added before the overlay of order 1, so the blue centre proves that the number decides, not
  // the order of adding.
  renderer.AddOverlay(2, [](engine::Painter& p) {
    p.FillRect({470, 310, 20, 20}, engine::Color(0, 0, 1));
  });
  int red = renderer.AddOverlay(1, [](engine::Painter& p) {
    p.FillRect({460, 300, 40, 40}, engine::Color(1, 0, 0));
  });
  Draw();
  EXPECT_TRUE(Near(PixelAt(480, 320), engine::Color(0, 0, 1)));
  EXPECT_TRUE(Near(PixelAt(462, 302), engine::Color(1, 0, 0)));
  renderer.RemoveOverlay(red);
  Draw();
  // With red gone the 100 × 100 sprite shows, which spans x 430 to 530.
  EXPECT_TRUE(Near(PixelAt(462, 302), engine::Color::White()));
}

}  // namespace
}  // namespace render_test
