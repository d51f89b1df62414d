/*
 * Checks the helpers that join paths, test for files, remove them and read them whole up to a
 * limit. A read ends as read, missing or unreadable with a reason, so callers can tell a file that
 * was never there from one they failed to load. The tests work on real files, links, folders and
 * fifos in a scratch folder.
 */
#include "engine/platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace engine {
namespace {

TEST(Files, JoinPathAddsOneSlash) {
  EXPECT_EQ(JoinPath("/data", "screenshot.png"), "/data/screenshot.png");
  EXPECT_EQ(JoinPath("/data/", "screenshot.png"), "/data/screenshot.png");
  // With no folder the name stays relative; adding a slash would point it at the root.
  EXPECT_EQ(JoinPath("", "screenshot.png"), "screenshot.png");
}

TEST(Files, ExistsAndRemove) {
  TempFolder folder;
  std::string path = folder.Join("screenshot.png");
  std::string error;
  EXPECT_FALSE(FileExists(path));
  // Removing what is not there succeeds, as the wanted state is already reached.
  EXPECT_TRUE(RemoveFile(path, error));
  TempFolder::Write(path, "png");
  EXPECT_TRUE(FileExists(path));
  EXPECT_TRUE(RemoveFile(path, error));
  EXPECT_FALSE(FileExists(path));
  std::filesystem::create_directory(path);
  // Even an empty folder is not removed, though FileExists answers true for it.
  EXPECT_FALSE(RemoveFile(path, error));
  EXPECT_EQ(error, "a folder is in the way");
  EXPECT_TRUE(FileExists(path));
}

TEST(Files, ReadWholeFileTellsMissingFromUnreadable) {
  TempFolder folder;
  std::string path = folder.Join("f");
  EXPECT_EQ(ReadWholeFile(path, kSaveFileLimit).status, FileRead::Status::kMissing);

  // A reader that stopped at the zero byte or after a first partial read would return fewer than
  // these 204800 bytes.
  std::string big(200 * 1024, 'x');
  big[100] = '\0';
  TempFolder::Write(path, big);
  FileRead read = ReadWholeFile(path, kSaveFileLimit);
  EXPECT_EQ(read.status, FileRead::Status::kRead);
  EXPECT_EQ(read.bytes, big);

  FileRead folder_read = ReadWholeFile(folder.path(), kSaveFileLimit);
  EXPECT_EQ(folder_read.status, FileRead::Status::kUnreadable);
  EXPECT_FALSE(folder_read.error.empty());
}

// None of these may hang the reader or grow it past its limit.
TEST(Files, ReadWholeFileRefusesWhatIsNoRegularFileOrTooLong) {
  TempFolder folder;
  std::string fifo = folder.Join("fifo");
  // Opening a fifo for reading normally waits for a writer, and none ever comes here.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  std::string zero = folder.Join("zero");
  // /dev/zero never ends, and the link shows that the check applies to what the path leads to.
  ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
  std::string longer = folder.Join("longer");
  // 11 bytes are one more than the limit of 10 used below.
  TempFolder::Write(longer, std::string(11, 'x'));
  struct Case {
    std::string path;
    std::string error;
  };
  const Case cases[] = {
      {fifo, "not a regular file"},
      {zero, "not a regular file"},
      {folder.path(), "a folder, not a file"},
      {longer, "larger than the 10 bytes it may hold"},
  };
  for (const Case& c : cases) {
    FileRead read = ReadWholeFile(c.path, 10);
    EXPECT_EQ(read.status, FileRead::Status::kUnreadable) << c.path;
    EXPECT_EQ(read.error, c.error) << c.path;
    // A refused file must not hand back the part that was read.
    EXPECT_TRUE(read.bytes.empty()) << c.path;
  }
  std::string link = folder.Join("link");
  ASSERT_EQ(symlink(longer.c_str(), link.c_str()), 0);
  // A link to a regular file is followed, and a file exactly as long as the limit is accepted.
  EXPECT_EQ(ReadWholeFile(link, 11).bytes, std::string(11, 'x'));
}

}  // namespace
}  // namespace engine
