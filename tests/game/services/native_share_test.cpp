#include "game/services/native_share.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "services_fixture.h"

namespace {

using game::NativeShare;
using Strings = std::vector<std::string>;

class NativeShareTest : public ServicesFixture {
 protected:
  void SetUp() override {
    Build([](engine::Scene& s) { s.CreateObject("NativeShare").AddComponent<NativeShare>(); });
    Frames(1);
  }
  void WritePicture(const std::string& name = "screenshot.png") {
    std::ofstream(DataFile(name), std::ios::binary) << "png";
  }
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
  Seconds(6);
  EXPECT_EQ(Shares(), 0);
}

struct PollCase {
  float appearsAt;  // seconds after the request; negative: never
  bool shared;
};

class ShareWaitTest : public NativeShareTest, public ::testing::WithParamInterface<PollCase> {};

TEST_P(ShareWaitTest, SharesOnceTheFileIsSeenByAPollBeforeFiveSeconds) {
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
  WritePicture();
  Seconds(1);
  EXPECT_EQ(Shares(), 2);
}

TEST_F(NativeShareTest, AStoppedClockHoldsTheWait) {
  share().ShareScreenshotWithText("held");
  scene.clock().setTimeScale(0);
  Seconds(10);
  WritePicture();
  scene.clock().setTimeScale(1);
  Seconds(1);
  EXPECT_EQ(Shares(), 1);
}

TEST_F(NativeShareTest, ARenamedScreenshotIsLookedForUnderItsName) {
  share().ScreenshotName = "record.png";
  share().ShareScreenshotWithText("renamed");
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
  WritePicture();
  Seconds(1);
  EXPECT_EQ(Shares(), 0);
}

}  // namespace
