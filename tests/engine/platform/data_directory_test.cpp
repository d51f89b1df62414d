/*
 * Checks how the data folder is chosen, created and held: the command line wins over
 * QUIBBO_DATA_DIR, which wins over the per-user folder from XDG_DATA_HOME or HOME. A folder that
 * cannot be used gives no value and a single report on stderr. The environment and the working
 * folder belong to the whole process, so the fixture records them before changing them and
 * restores them after each test.
 */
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
  // Saving has to come before the first change, or TearDown would restore the scratch values.
  void SetUp() override {
    Save("QUIBBO_DATA_DIR");
    Save("XDG_DATA_HOME");
    Save("HOME");
    unsetenv("QUIBBO_DATA_DIR");
    setenv("XDG_DATA_HOME", folder_.Join("xdg").c_str(), 1);
    // Nothing may land in the folder the game was started from.
    std::filesystem::create_directory(folder_.Join("cwd"));
    started_in_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Join("cwd"));
  }
  // The working folder was moved to "cwd", so a relative path taken by mistake would have left
  // something there.
  void TearDown() override {
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Join("cwd")));
    std::filesystem::current_path(started_in_);
    for (const auto& [name, value] : saved_) {
      // A variable that was not set before is removed again, since setting it to empty would be a
      // different state.
      value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
  }
  // The value is copied at once because later changes to the environment may invalidate the
  // pointer from getenv.
  void Save(const std::string& name) {
    const char* value = getenv(name.c_str());
    saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }

  // Resolves once and returns what it said on stderr.
  static std::string Refusal(std::string_view commandLineDir) {
    ::testing::internal::CaptureStderr();
    // A folder that resolves after all fails the test here, with the folder asked for in the
    // message.
    EXPECT_FALSE(DataDirectory::Resolve(commandLineDir).has_value()) << commandLineDir;
    return ::testing::internal::GetCapturedStderr();
  }

  TempFolder folder_;
  std::filesystem::path started_in_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DataDirectoryTest, CommandLineComesFirstAndIsCreated) {
  setenv("QUIBBO_DATA_DIR", folder_.Join("env").c_str(), 1);
  // Neither "cli" nor "nested" exists yet, so both must be made, and the trailing slash must be
  // gone from the resulting path.
  auto dir = DataDirectory::Resolve(folder_.Join("cli/nested/"));
  ASSERT_TRUE(dir.has_value());
  EXPECT_EQ(dir->path(), folder_.Join("cli/nested"));
  EXPECT_TRUE(std::filesystem::is_directory(dir->path()));
  EXPECT_EQ(dir->Join("screenshot.png"), folder_.Join("cli/nested/screenshot.png"));
}

TEST_F(DataDirectoryTest, EnvironmentComesNext) {
  setenv("QUIBBO_DATA_DIR", folder_.Join("env").c_str(), 1);
  // An empty command line value counts as not given, which lets the variable decide.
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

// Variables that are empty or relative are passed over, never taken as the root or the
// working folder.
TEST_F(DataDirectoryTest, ThePerUserFolderComesOnlyFromAbsolutePaths) {
  setenv("HOME", folder_.Join("home").c_str(), 1);
  for (const char* xdg : {"", "relative/data"}) {
    // Either value must send the search on to HOME, which is absolute during this loop.
    setenv("XDG_DATA_HOME", xdg, 1);
    auto dir = DataDirectory::Resolve("");
    ASSERT_TRUE(dir.has_value()) << xdg;
    EXPECT_EQ(dir->path(), folder_.Join("home/.local/share/quibbo"));
  }
  // XDG_DATA_HOME still holds "relative/data" from the loop above, so with a bad HOME nothing
  // usable is left.
  for (const char* home : {"", "relative/home"}) {
    setenv("HOME", home, 1);
    std::string report = Refusal("");
    EXPECT_EQ(report,
              "quibbo: no per-user data folder: neither XDG_DATA_HOME nor HOME is an absolute "
              "path; pass --data-dir; playing on without saving\n");
  }
  unsetenv("HOME");
  unsetenv("XDG_DATA_HOME");
  // Variables that are not set at all are refused just as empty or relative ones are.
  EXPECT_NE(Refusal("").find("pass --data-dir"), std::string::npos);
}

TEST_F(DataDirectoryTest, AnUnusableFolderIsNamedOnceWithWhy) {
  std::string file = folder_.Join("file");
  TempFolder::Write(file, "x");
  std::string lock_link = folder_.Join("lock-link");
  std::filesystem::create_directory(lock_link);
  // The folder itself is fine, but its lock file is a link to an existing file. Following it would
  // work, so the expected error shows that the link is refused.
  std::filesystem::create_symlink(file, lock_link + "/lock");
  struct Case {
    std::string folder;
    std::string why;
  };
  // The first two cases have a regular file where a folder is needed, the third has a name longer
  // than the system allows, and the last fails at the lock.
  const Case cases[] = {
      {file, "Not a directory"},
      {file + "/under", "Not a directory"},
      {folder_.Join(std::string(5000, 'n')), "File name too long"},
      {lock_link, lock_link + "/lock: Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    // The whole report is compared, so a second line or a repeated message would fail too.
    EXPECT_EQ(Refusal(c.folder), "quibbo: cannot use data folder " + c.folder + ": " + c.why +
                                     "; playing on without saving\n");
  }
}

TEST_F(DataDirectoryTest, OneGameAtATimeHoldsAFolder) {
  std::string shared = folder_.Join("shared");
  {
    auto first = DataDirectory::Resolve(shared);
    ASSERT_TRUE(first.has_value());
    // The hold must pass along with the move, and must keep out a second Resolve even from the
    // same process.
    std::optional<DataDirectory> moved(std::move(first));
    EXPECT_EQ(Refusal(shared), "quibbo: cannot use data folder " + shared +
                                   ": another quibbo is using it; playing on without saving\n");
  }
  // Leaving the block destroyed the holder, so the folder is free to take again.
  EXPECT_TRUE(DataDirectory::Resolve(shared).has_value());
}

}  // namespace
}  // namespace engine
