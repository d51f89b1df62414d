/*
 * Checks that a write either replaces a file whole or fails and leaves what was there, both
 * through an unnamed temp file and through a named one. Every test runs once for each way, with
 * the fixture's Write choosing the call from the test parameter. Listing the names in a scratch
 * folder afterwards shows whether a temp file was left behind.
 */
#include "engine/platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace engine {
namespace {

enum class Way { kUnnamedTemp, kNamedTemp };

// Unnamed temp files where the file system has them, and the named fallback.
class AtomicFileTest : public ::testing::TestWithParam<Way> {
 protected:
  bool Write(const std::string& path, std::string_view bytes, std::string& error) {
    AtomicFile::Target target(path);
    return GetParam() == Way::kUnnamedTemp
               ? AtomicFile::Write(target, bytes, error)
               : AtomicFile::WriteThroughNamedTemp(target, bytes, error);
  }

  TempFolder folder_;
};

INSTANTIATE_TEST_SUITE_P(Ways, AtomicFileTest,
                         ::testing::Values(Way::kUnnamedTemp, Way::kNamedTemp),
                         [](const auto& info) {
                           return info.param == Way::kUnnamedTemp ? "Unnamed" : "Named";
                         });

TEST_P(AtomicFileTest, ReplacesTheWholeFileAndLeavesNoTempBehind) {
  std::string path = folder_.Join("board.dat");
  std::string error;
  ASSERT_TRUE(Write(path, "a much longer first version", error)) << error;
  // The second text is shorter than the first, so a leftover tail would show. Its length is given
  // because it holds a zero byte, where a plain C string would end.
  ASSERT_TRUE(Write(path, std::string("new\0bytes", 9), error)) << error;
  EXPECT_EQ(TempFolder::Read(path), std::string("new\0bytes", 9));
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"board.dat"});
}

// Whatever a crash or another user left at a temp name stays as it was, and so does what a
// link there points to.
TEST_P(AtomicFileTest, NeverFollowsOrReusesWhatIsLeftAtATempName) {
  // A second folder holds the link targets, so a write that followed a link would show up there.
  TempFolder outside;
  std::string victim = outside.Join("victim");
  TempFolder::Write(victim, "not yours");
  std::string path = folder_.Join("board.dat");
  // The entries below are planted under the prefix that the writer's own temp names start with.
  std::string prefix = AtomicFile::TempPrefix(path);
  ASSERT_EQ(symlink(victim.c_str(), (path + ".tmp").c_str()), 0);
  ASSERT_EQ(symlink(victim.c_str(), (prefix + "0000000000000000").c_str()), 0);
  // Opening this link to create a file would make "new" in the other folder, which the later list
  // of names rules out.
  ASSERT_EQ(symlink(outside.Join("new").c_str(), (prefix + "dangling").c_str()), 0);
  // Opening a fifo for writing blocks until a reader comes, so reusing this name could hang the
  // test.
  ASSERT_EQ(mkfifo((prefix + "fifo").c_str(), 0644), 0);
  TempFolder::Write(prefix + "left", "left by a crash");
  std::string error;
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(Write(path, "fresh " + std::to_string(i), error));
  EXPECT_EQ(TempFolder::Read(path), "fresh 19");
  EXPECT_EQ(TempFolder::Read(victim), "not yours");
  EXPECT_EQ(outside.Names(), std::vector<std::string>{"victim"});
  EXPECT_EQ(TempFolder::Read(prefix + "left"), "left by a crash");
  // The six are board.dat, the .tmp link, the two links and the fifo under the prefix, and the
  // file "left".
  EXPECT_EQ(folder_.Names().size(), 6u);
}

TEST_P(AtomicFileTest, AFailedRenameLeavesTheTargetUntouched) {
  std::string path = folder_.Join("board.dat");
  // A file cannot be renamed over a folder, so the write has to fail, name the path and leave no
  // temp file beside it.
  std::filesystem::create_directory(path);
  TempFolder::Write(path + "/inside", "kept");
  std::string error;
  EXPECT_FALSE(Write(path, "bytes", error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_EQ(TempFolder::Read(path + "/inside"), "kept");
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"board.dat"});
}

TEST_P(AtomicFileTest, AMissingFolderOrNameIsReported) {
  std::string error;
  // Missing parent folders are not created; the system's own reason is passed on.
  EXPECT_FALSE(Write(folder_.Join("no/such/board.dat"), "bytes", error));
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  EXPECT_FALSE(Write("", "bytes", error));
  EXPECT_EQ(error, "cannot write a file without a name");
}

// As a device would be: a rename must not put a file in the place of /dev/null.
TEST_P(AtomicFileTest, NeverReplacesWhatIsNoFile) {
  // A fifo takes the place of a device here because making one needs no special rights.
  std::string fifo = folder_.Join("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  std::string error;
  EXPECT_FALSE(Write(fifo, "bytes", error));
  EXPECT_EQ(error, "cannot replace " + fifo + ": not a regular file");
  struct stat info {};
  // lstat looks at the entry itself, so a link or a regular file put in its place would be
  // noticed.
  ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"fifo"});
}

}  // namespace
}  // namespace engine
