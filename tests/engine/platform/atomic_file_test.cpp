#include "engine/platform/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace engine {
namespace {

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTempBehind) {
  TempFolder folder;
  std::string path = folder.Join("board.dat");
  std::string error;
  ASSERT_TRUE(AtomicFile::Write(path, "a much longer first version", error)) << error;
  ASSERT_TRUE(AtomicFile::Write(path, std::string("new\0bytes", 9), error)) << error;
  EXPECT_EQ(TempFolder::Read(path), std::string("new\0bytes", 9));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"board.dat"});
}

TEST(AtomicFile, ReusesATempFileLeftByACrash) {
  TempFolder folder;
  std::string path = folder.Join("board.dat");
  TempFolder::Write(AtomicFile::TempPath(path), "leftover from a crash, longer than the new file");
  std::string error;
  ASSERT_TRUE(AtomicFile::Write(path, "fresh", error)) << error;
  EXPECT_EQ(TempFolder::Read(path), "fresh");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"board.dat"});
}

TEST(AtomicFile, AFailedRenameLeavesTheTargetUntouched) {
  TempFolder folder;
  std::string path = folder.Join("board.dat");
  std::filesystem::create_directory(path);
  TempFolder::Write(path + "/inside", "kept");
  std::string error;
  EXPECT_FALSE(AtomicFile::Write(path, "bytes", error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_EQ(TempFolder::Read(path + "/inside"), "kept");
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(path)));
}

TEST(AtomicFile, AMissingFolderIsReported) {
  TempFolder folder;
  std::string error;
  EXPECT_FALSE(AtomicFile::Write(folder.Join("no/such/board.dat"), "bytes", error));
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
