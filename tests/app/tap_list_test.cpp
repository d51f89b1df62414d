/*
 * Feeds tap-list text to the parser and real files to the loader, then checks either the replay or
 * the error text that comes back. A result holds an optional replay beside an error string. Parse
 * and ToText work on strings alone, while Load and Save go through a temporary folder. Most
 * refusals are compared as whole strings, so a reworded message has to change here too.
 */
#include "app/cli/tap_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace {

using app::Tap;
using app::TapList;

TEST(TapListTest, ReadsFramesSkippingCommentsAndBlankLines) {
  // The first line is a comment, so it sets no seed. Frame 10 is listed twice with the same plain
  // tap and counts once, which leaves two taps from three lines.
  auto result = TapList::Parse("# seed 4\n10\n\n  25 # second\n10\n");
  ASSERT_TRUE(result.replay) << result.error;
  EXPECT_FALSE(result.replay->seed);
  ASSERT_EQ(result.replay->taps.size(), 2u);
  EXPECT_EQ(result.replay->taps.at(10), Tap{});
  EXPECT_EQ(result.replay->taps.at(25), Tap{});
}

TEST(TapListTest, ReadsHeadersAndClicks) {
  auto result = TapList::Parse("seed 4\nframes 600\nsize 800x600\n3 click 480 320\n90\n");
  ASSERT_TRUE(result.replay) << result.error;
  const app::Replay& replay = *result.replay;
  EXPECT_EQ(replay.seed, 4u);
  EXPECT_EQ(replay.frames, 600);
  EXPECT_EQ(replay.size, std::make_pair(800, 600));
  EXPECT_EQ(replay.taps.at(3).click, std::make_pair(480, 320));
  EXPECT_FALSE(replay.taps.at(90).click);
}

TEST(TapListTest, WrittenTextReadsBackTheSameReplay) {
  app::Replay replay;
  // This is 2^64 - 1, the largest 64-bit seed; reading it as a signed number or a double would not
  // give it back.
  replay.seed = 18446744073709551615u;
  replay.frames = 7200;
  replay.size = std::make_pair(960, 640);
  // Frames 0 and 7199 are the first and last of a 7200-frame run, and the middle tap carries a
  // click, so both line forms are written.
  replay.taps = {{0, Tap{}}, {41, Tap{std::make_pair(12, 630)}}, {7199, Tap{}}};
  auto again = TapList::Parse(TapList::ToText(replay));
  ASSERT_TRUE(again.replay) << again.error;
  EXPECT_EQ(*again.replay, replay);
}

TEST(TapListTest, RefusesADamagedLineAndSaysWhichAndWhy) {
  struct Case {
    std::string text;
    std::string error;
  };
  // A repeated frame is refused only when its taps differ: 10 twice is accepted above, but a plain
  // 7 followed by a click on 7 is not.
  std::vector<Case> cases = {
      {"10\nbanana\n", "line 2: 'banana' is not a frame number (a whole number from 0 up)"},
      {"-4\n", "line 1: '-4' is not a frame number (a whole number from 0 up)"},
      {"seed\n", "line 1: 'seed' is not 'seed N' with N a whole number"},
      {"seed 1\nseed 2\n", "line 2: 'seed' is given twice"},
      {"frames 0\n", "line 1: 'frames 0' is not 'frames N' with N a positive number"},
      {"size 4x4\n", "line 1: 'size 4x4' is not 'size WIDTHxHEIGHT'"},
      {"7 click 10\n", "line 1: '7 click 10' is neither 'FRAME' nor 'FRAME click X Y'"},
      {"7 click 10 -1\n", "line 1: '7 click 10 -1' needs pixel positions from 0 to 16384"},
      {"7\n7 click 1 1\n", "line 2: frame 7 already has a different tap"},
  };
  for (const Case& c : cases) {
    auto result = TapList::Parse(c.text);
    EXPECT_FALSE(result.replay) << c.text;
    EXPECT_EQ(result.error, c.error);
  }
}

// Only what the recorder can have written whole is played.
TEST(TapListTest, LoadRefusesWhatIsNoWholeReplayFile) {
  TempFolder folder;
  std::string fifo = folder.Join("fifo");
  // A plain open for reading blocks on a FIFO that has no writer, so a loader that opened it that
  // way would hang here.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  std::string zero = folder.Join("zero");
  // Reading /dev/zero never reaches an end, and the link means the check must look at the target's
  // type.
  ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
  TempFolder::Write(folder.Join("empty"), "");
  // The last "2" would parse as a frame number; only the missing newline shows that the line may
  // have been cut short.
  TempFolder::Write(folder.Join("torn"), "seed 4\n10\n2");
  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {folder.Join("missing"), "No such file or directory"},
      {folder.path(), "a folder, not a file"},
      {fifo, "not a regular file"},
      {zero, "not a regular file"},
      {folder.Join("empty"), "empty"},
      {folder.Join("torn"), "ends in the middle of a line"},
  };
  for (const Case& c : cases) {
    auto result = TapList::Load(c.path);
    EXPECT_FALSE(result.replay) << c.path;
    EXPECT_EQ(result.error, "cannot read the tap file '" + c.path + "': " + c.reason);
  }
  TempFolder::Write(folder.Join("whole"), "seed 4\n10\n");
  EXPECT_EQ(TapList::Load(folder.Join("whole")).replay->taps.size(), 1u);
}

TEST(TapListTest, SaveReplacesTheFileWholeOrSaysWhy) {
  TempFolder folder;
  app::Replay replay;
  replay.taps[7] = Tap{};
  std::string path = folder.Join("run.taps");
  // The old text is longer than the new, so writing over it without truncating would leave a tail
  // behind.
  TempFolder::Write(path, "older replay, longer than the new one\n");
  EXPECT_EQ(TapList::Save(replay, path), "");
  EXPECT_EQ(TapList::Load(path).replay, replay);
  // The folder must hold nothing but the target, so no temporary file may remain after saving.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"run.taps"});
  std::string error = TapList::Save(replay, folder.Join("no/run.taps"));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

}  // namespace
