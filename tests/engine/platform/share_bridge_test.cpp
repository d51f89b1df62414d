/*
 * Makes the calls of a share on a bridge and checks where the text and the picture end up. The
 * bridge notes its calls; a live one also passes the text to the clipboard and the picture's link
 * to the link opener, while a recording one stops at the notes. The opener and the clipboard stay
 * in record mode even under a live bridge, so the tests can read what reached them.
 */
#include "engine/platform/share_bridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

class ShareBridgeTest : public ::testing::Test {
 protected:
  // The calls a share makes, with `stream` as the picture's link.
  void Share(ShareBridge& bridge, const std::string& stream) {
    ShareBridge::Intent intent = bridge.NewIntent();
    bridge.SetAction(intent, ShareBridge::ACTION_SEND);
    bridge.PutExtra(intent, ShareBridge::EXTRA_STREAM, bridge.ParseUri(stream));
    bridge.SetType(intent, "image/png");
    bridge.PutExtra(intent, ShareBridge::EXTRA_TEXT, "Beat my record");
    bridge.StartActivity(bridge.CreateChooser(intent, ""));
  }
  // Writes a file holding just the letters png and returns its link; the tests thus rely on the
  // picture's name and place, not on real image data.
  std::string Picture(const std::string& name = "screenshot.png") {
    TempFolder::Write(folder.Join(name), "png");
    return "file://" + folder.Join(name);
  }

  TempFolder folder;
  LinkOpener links{PlatformMode::kRecord};
  Clipboard clipboard{PlatformMode::kRecord};
};

TEST_F(ShareBridgeTest, OnADesktopTheTextGoesToTheClipboardAndThePictureToTheViewer) {
  ShareBridge bridge(PlatformMode::kLive, folder.path(), links, clipboard);
  Share(bridge, Picture());
  EXPECT_EQ(clipboard.recorded(), Strings{"Beat my record"});
  EXPECT_EQ(links.recorded(), Strings{"file://" + folder.Join("screenshot.png")});
  EXPECT_EQ(bridge.calls().back(), "startActivity");
}

TEST_F(ShareBridgeTest, RecordModeOnlyNotesTheCalls) {
  ShareBridge bridge(PlatformMode::kRecord, folder.path(), links, clipboard);
  Share(bridge, Picture());
  // ParseUri and CreateChooser count too: one share is NewIntent, SetAction, ParseUri, PutExtra,
  // SetType, PutExtra, CreateChooser and StartActivity.
  EXPECT_EQ(bridge.calls().size(), 8u);
  EXPECT_TRUE(clipboard.recorded().empty());
  EXPECT_TRUE(links.recorded().empty());
}

TEST_F(ShareBridgeTest, OnlyOurOwnPictureInTheDataDirectoryIsOpened) {
  TempFolder elsewhere;
  TempFolder::Write(elsewhere.Join("x.png"), "png");
  TempFolder::Write(folder.Join("notes.txt"), "text");
  std::filesystem::create_directory(folder.Join("sub"));
  TempFolder::Write(folder.Join("sub/x.png"), "png");
  // The pictures elsewhere and in sub, and notes.txt, really exist, so their refusal comes from
  // place or type and not from absence.
  const std::string refused[] = {
      "file://" + elsewhere.Join("x.png"),
      "file://" + folder.Join("../" + std::filesystem::path(elsewhere.path()).filename().string() +
                              "/x.png"),
      "file://" + folder.Join("sub/x.png"),
      "file://" + folder.Join("notes.txt"),
      "file://" + folder.Join("missing.png"),
      "https://example.com/x.png",
  };
  ShareBridge bridge(PlatformMode::kLive, folder.path(), links, clipboard);
  for (const std::string& stream : refused) {
    testing::internal::CaptureStderr();
    Share(bridge, stream);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << stream << ": " << err;
  }
  EXPECT_TRUE(links.recorded().empty());
}

TEST_F(ShareBridgeTest, PictureNamesWithSpacesAreRefusedAndOtherMarksEncoded) {
  Picture("my shot.png");
  // The file exists, so the space in its name is what gets it refused.
  EXPECT_FALSE(links.OpenOwnPicture(folder.path(), "my shot.png"));
  Picture("shot#1.png");
  EXPECT_TRUE(links.OpenOwnPicture(folder.path(), "shot#1.png"));
  // The # becomes %23, because a bare one would start a fragment and end the path at "shot".
  EXPECT_EQ(links.recorded(), Strings{"file://" + folder.Join("shot%231.png")});
}

}  // namespace
}  // namespace engine
