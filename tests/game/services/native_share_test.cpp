/*
 * Follows a share request from the deleted old screenshot, through the wait for a new file, to the
 * calls on the recorded share bridge. NativeShareTest has no renderer, so tests write the picture
 * themselves and choose when it appears. ShareCaptureTest adds a renderer, so the capture succeeds
 * or fails for real. Time is the scene's own and advances only as the tests run it.
 */
#include "game/services/native_share.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl/surface_backend.h"
#include "services_fixture.h"
#include "support/temp_folder.h"

namespace {

using game::NativeShare;
using Strings = std::vector<std::string>;

class NativeShareTest : public ServicesFixture {
 protected:
  void SetUp() override {
    Build([](engine::Scene& s) { s.CreateObject("NativeShare").AddComponent<NativeShare>(); });
    Frames(1);
  }
  // The content is not a real image; the wait only needs a file of the right name to exist.
  void WritePicture(const std::string& name = "screenshot.png") {
    std::ofstream(DataFile(name), std::ios::binary) << "png";
  }
  // startActivity is the last call of a share, so counting it counts completed shares.
  int Shares() const {
    return static_cast<int>(
        std::count(bridge.calls().begin(), bridge.calls().end(), "startActivity"));
  }
  static NativeShare& share() { return *NativeShare::instance(); }
};

TEST_F(NativeShareTest, AnEarlierScreenshotIsDeletedBeforeTheCapture) {
  WritePicture();
  share().ShareScreenshotWithText("hi");
  EXPECT_FALSE(engine::FileExists(DataFile("screenshot.png")));
  // Six seconds outlast the five-second wait, so a late share would be caught here too.
  Seconds(6);
  EXPECT_EQ(Shares(), 0);
}

struct PollCase {
  float appearsAt;  // seconds after the request; negative: never
  bool shared;
};

class ShareWaitTest : public NativeShareTest, public ::testing::WithParamInterface<PollCase> {};

TEST_P(ShareWaitTest, SharesOnceTheFileIsSeenByAPollBeforeFiveSeconds) {
  // A picture at 4.4 s is still seen, but one at 4.7 s is not, although it comes before the limit:
  // no poll that counts is left after it.
  const PollCase& c = GetParam();
  share().ShareScreenshotWithText("Beat my record");
  if (c.appearsAt >= 0) {
    Seconds(c.appearsAt);
    WritePicture();
  }
  Seconds(6);
  EXPECT_EQ(Shares(), c.shared ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Polls, ShareWaitTest,
                         ::testing::Values(PollCase{1.2f, true}, PollCase{4.4f, true},
                                           PollCase{4.7f, false}, PollCase{-1, false}));

TEST_F(NativeShareTest, TheBridgeTakesTheIntentCallsInOrder) {
  share().ShareScreenshotWithText("Beat my record at #Quibbo: https://fb.me/q");
  WritePicture();
  // Long enough for one poll to find the file.
  Seconds(0.6f);
  std::string uri = "file://" + DataFile("screenshot.png");
  EXPECT_EQ(
      bridge.calls(),
      (Strings{"new Intent", "setAction android.intent.action.SEND", "Uri.parse " + uri,
               "putExtra android.intent.extra.STREAM " + uri, "setType image/png",
               "putExtra android.intent.extra.TEXT Beat my record at #Quibbo: https://fb.me/q",
               "createChooser", "startActivity"}));
}

TEST_F(NativeShareTest, TwoRequestsEachWaitAndEachShares) {
  share().ShareScreenshotWithText("one");
  Seconds(1);
  share().ShareScreenshotWithText("two");
  // Written after the second request, because a request deletes any picture already there. Both
  // waits then find the same file and each shares it.
  WritePicture();
  Seconds(1);
  EXPECT_EQ(Shares(), 2);
}

TEST_F(NativeShareTest, AStoppedClockHoldsTheWait) {
  share().ShareScreenshotWithText("held");
  scene.clock().setTimeScale(0);
  // These ten seconds do not use up the wait, because it runs on scaled time. Once the scale is 1
  // again, the picture is found.
  Seconds(10);
  WritePicture();
  scene.clock().setTimeScale(1);
  Seconds(1);
  EXPECT_EQ(Shares(), 1);
}

TEST_F(NativeShareTest, ARenamedScreenshotIsLookedForUnderItsName) {
  share().ScreenshotName = "record.png";
  share().ShareScreenshotWithText("renamed");
  // A file under the default name must be ignored. The right one follows a second later, while the
  // request is still waiting.
  WritePicture("screenshot.png");
  Seconds(1);
  EXPECT_EQ(Shares(), 0);
  WritePicture("record.png");
  Seconds(1);
  EXPECT_EQ(Shares(), 1);
}

TEST_F(NativeShareTest, AReloadStopsAPendingShare) {
  share().ShareScreenshotWithText("gone");
  scene.RequestReload();
  Frames(1);
  // The picture arrives well within five seconds of the request, so only the reload can explain
  // the missing share.
  WritePicture();
  Seconds(1);
  EXPECT_EQ(Shares(), 0);
}

// With the renderer in the scene the capture really happens: a picture that cannot be made, or
// an earlier one that cannot go, is said on stderr and nothing is shared.
class ShareCaptureTest : public NativeShareTest {
 protected:
  // The constructor runs before SetUp, so the renderer is already registered when the scene is
  // built.
  ShareCaptureTest() {
    scene.AddService(renderer);
    scene.AddHook(renderer);
  }
  ~ShareCaptureTest() override {
    // The renderer belongs to this class and is destroyed before the base fixture's scene, so
    // objects and hook must let go of it first.
    scene.DestroyAll();
    scene.RemoveHook(renderer);
  }
  // Gives the renderer a small in-memory surface. Without this call there is no backend and each
  // capture fails.
  void Draw() {
    std::string error;
    renderer.SetBackend(engine::SurfaceBackend::Create(32, 32, error));
    ASSERT_TRUE(error.empty()) << error;
  }
  // Shares made and what was said on stderr, from the request to 6 s later.
  std::pair<int, std::string> ShareAndWait() {
    ::testing::internal::CaptureStderr();
    // Capture is already on, because a failure may be reported during the request itself.
    share().ShareScreenshotWithText("Beat my record");
    Seconds(6);
    return {Shares(), ::testing::internal::GetCapturedStderr()};
  }

  engine::Renderer renderer{scene};
};

TEST_F(ShareCaptureTest, ADrawnPictureIsWrittenAndShared) {
  Draw();
  auto [shares, said] = ShareAndWait();
  EXPECT_EQ(shares, 1);
  EXPECT_EQ(said, "");
  // The PNG signature shows that the file came from the capture and not from WritePicture.
  EXPECT_TRUE(TempFolder::Read(DataFile("screenshot.png")).starts_with("\x89PNG"));
}

TEST_F(ShareCaptureTest, AFailedCaptureIsSaidAndNotShared) {
  // Draw is left out on purpose: the renderer exists but has nothing to capture from.
  auto [shares, said] = ShareAndWait();
  EXPECT_EQ(shares, 0);
  EXPECT_EQ(said, "quibbo: share: cannot write the picture " + DataFile("screenshot.png") +
                      ": no renderer backend to capture from\n");
}

TEST_F(ShareCaptureTest, AFolderInTheWayIsSaidAndNotShared) {
  Draw();
  // The inner folder keeps the path from being an empty directory that a plain remove could
  // delete. Drawing works here, so the failure comes from the folder alone.
  std::filesystem::create_directories(DataFile("screenshot.png/inside"));
  auto [shares, said] = ShareAndWait();
  EXPECT_EQ(shares, 0);
  EXPECT_EQ(said, "quibbo: share: cannot remove the earlier picture " + DataFile("screenshot.png") +
                      ": a folder is in the way\n");
}

}  // namespace
