#include "engine/platform/data_directory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace engine {
namespace {

// Points the environment at a scratch folder and puts it back afterwards.
class DataDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Save("QUIBBO_DATA_DIR");
    Save("XDG_DATA_HOME");
    unsetenv("QUIBBO_DATA_DIR");
    setenv("XDG_DATA_HOME", folder_.Join("xdg").c_str(), 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
  }
  void Save(const std::string& name) {
    const char* value = getenv(name.c_str());
    saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }

  TempFolder folder_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DataDirectoryTest, CommandLineComesFirstAndIsCreated) {
  setenv("QUIBBO_DATA_DIR", folder_.Join("env").c_str(), 1);
  auto dir = DataDirectory::Resolve(folder_.Join("cli/nested/"));
  ASSERT_TRUE(dir.has_value());
  EXPECT_EQ(dir->path(), folder_.Join("cli/nested"));
  EXPECT_TRUE(std::filesystem::is_directory(dir->path()));
  EXPECT_EQ(dir->Join("screenshot.png"), folder_.Join("cli/nested/screenshot.png"));
}

TEST_F(DataDirectoryTest, EnvironmentComesNext) {
  setenv("QUIBBO_DATA_DIR", folder_.Join("env").c_str(), 1);
  auto dir = DataDirectory::Resolve("");
  ASSERT_TRUE(dir.has_value());
  EXPECT_EQ(dir->path(), folder_.Join("env"));
  EXPECT_TRUE(std::filesystem::is_directory(dir->path()));
}

TEST_F(DataDirectoryTest, OtherwiseThePerUserFolder) {
  auto dir = DataDirectory::Resolve("");
  ASSERT_TRUE(dir.has_value());
  EXPECT_EQ(dir->path(), folder_.Join("xdg/quibbo"));
  EXPECT_TRUE(std::filesystem::is_directory(dir->path()));
}

TEST_F(DataDirectoryTest, AFileInTheWayIsReported) {
  std::string file = folder_.Join("file");
  TempFolder::Write(file, "x");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(DataDirectory::Resolve(file).has_value());
  std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find(file), std::string::npos) << report;
}

}  // namespace
}  // namespace engine
