#include "engine/platform/files.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace engine {
namespace {

TEST(Files, JoinPathAddsOneSlash) {
  EXPECT_EQ(JoinPath("/data", "screenshot.png"), "/data/screenshot.png");
  EXPECT_EQ(JoinPath("/data/", "screenshot.png"), "/data/screenshot.png");
  EXPECT_EQ(JoinPath("", "screenshot.png"), "screenshot.png");
}

TEST(Files, ExistsAndDelete) {
  TempFolder folder;
  std::string path = folder.Join("screenshot.png");
  EXPECT_FALSE(FileExists(path));
  EXPECT_FALSE(DeleteFile(path));
  TempFolder::Write(path, "png");
  EXPECT_TRUE(FileExists(path));
  EXPECT_TRUE(DeleteFile(path));
  EXPECT_FALSE(FileExists(path));
}

TEST(Files, ReadWholeFileTellsMissingFromUnreadable) {
  TempFolder folder;
  std::string path = folder.Join("f");
  EXPECT_EQ(ReadWholeFile(path).status, FileRead::Status::kMissing);

  std::string big(200 * 1024, 'x');
  big[100] = '\0';
  TempFolder::Write(path, big);
  FileRead read = ReadWholeFile(path);
  EXPECT_EQ(read.status, FileRead::Status::kRead);
  EXPECT_EQ(read.bytes, big);

  FileRead folder_read = ReadWholeFile(folder.path());
  EXPECT_EQ(folder_read.status, FileRead::Status::kUnreadable);
  EXPECT_FALSE(folder_read.error.empty());
}

}  // namespace
}  // namespace engine
