// The built game's saves under what a player's machine can do to them: SIGKILLs at random
// moments and right in the middle of a game over's saves, a second game on the same data
// folder, and data folders that cannot be used.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "engine/platform/detail/achievements_format.h"
#include "engine/platform/detail/leaderboard_format.h"
#include "engine/platform/detail/settings_format.h"
#include "engine/platform/files.h"
#include "quibbo_run.h"

namespace {

using testing_support::FreshFolder;
using testing_support::QuibboRun;
using testing_support::Quote;

std::string ReadText(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Starts an endless autoplay game on `data`, its stderr kept in `err`.
pid_t StartGame(const std::string& data, int seed, const std::string& err) {
  pid_t child = fork();
  if (child != 0) return child;
  int out = open("/dev/null", O_WRONLY);
  int log = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(out, 1);
  dup2(log, 2);
  std::string seed_text = std::to_string(seed);
  execl(QUIBBO_BINARY, QUIBBO_BINARY, "--headless", "--autoplay", "--mute", "--seconds", "1000000",
        "--seed", seed_text.c_str(), "--data-dir", data.c_str(), nullptr);
  _exit(127);
}

void Kill(pid_t child) {
  ::kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
}

// Every save in `data` reads whole, and nothing was ever moved aside as damaged.
void ExpectWholeSaves(const std::string& data) {
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find(".damaged"), std::string::npos) << name;
  }
  std::string reason;
  auto read = [&](const char* name) {
    return engine::ReadWholeFile(data + "/" + name, engine::kSaveFileLimit);
  };
  if (auto f = read("settings"); f.status == engine::FileRead::Status::kRead) {
    EXPECT_TRUE(engine::ParseSettings(f.bytes)) << "torn settings";
  }
  if (auto f = read("leaderboard"); f.status == engine::FileRead::Status::kRead) {
    EXPECT_TRUE(engine::ParseLeaderboards(f.bytes, reason)) << reason;
  }
  if (auto f = read("achievements"); f.status == engine::FileRead::Status::kRead) {
    EXPECT_TRUE(engine::ParseAchievements(f.bytes, reason)) << reason;
  }
}

// The save files' inode numbers: a save gives its file a new one.
std::vector<ino_t> Inodes(const std::string& data) {
  std::vector<ino_t> inodes;
  for (const char* name : {"settings", "leaderboard", "achievements"}) {
    struct stat info {};
    inodes.push_back(stat((data + "/" + name).c_str(), &info) == 0 ? info.st_ino : 0);
  }
  return inodes;
}

// Waits for the game's next save, which the game over's other saves follow; a game that has not
// saved within about 20 s is killed where it is.
void AwaitSave(pid_t child, const std::string& data) {
  std::vector<ino_t> before = Inodes(data);
  for (int i = 0; i < 100'000 && Inodes(data) == before; ++i) {
    if (waitpid(child, nullptr, WNOHANG) != 0) return;
    usleep(200);
  }
}

TEST(SaveSafetyTest, KillsAtAnyMomentLeaveWholeSavesAndAFreeFolder) {
  std::string folder = FreshFolder("kills");
  std::string data = folder + "/data";
  std::string err = folder + "/err";
  std::mt19937 rng(20);
  std::uniform_int_distribution<int> delay_us(0, 2'000'000);
  // Seeds 2 and 6 reach a game over, and so save, within a few seconds.
  struct Step {
    int seed;
    bool midSave;
  };
  const Step steps[] = {{3, false}, {4, false}, {2, true}, {5, false}, {7, false}, {6, true}};
  for (const Step& step : steps) {
    if (HasFailure()) break;
    pid_t child = StartGame(data, step.seed, err);
    ASSERT_GT(child, 0);
    if (step.midSave) {
      AwaitSave(child, data);
    } else {
      usleep(static_cast<useconds_t>(delay_us(rng)));
    }
    Kill(child);
    std::string said = ReadText(err);
    EXPECT_EQ(said.find("cannot use data folder"), std::string::npos) << step.seed << said;
    EXPECT_EQ(said.find("damaged"), std::string::npos) << step.seed << said;
    ExpectWholeSaves(data);
  }
  EXPECT_NE(Inodes(data), std::vector<ino_t>(3, 0)) << "no save was ever made";
  std::filesystem::remove_all(folder);
}

// The lock on the data folder: the second game says so once and saves nothing.
TEST(SaveSafetyTest, ASecondGameOnTheSameFolderPlaysWithoutSaving) {
  std::string folder = FreshFolder("two");
  std::string data = folder + "/data";
  pid_t first = StartGame(data, 3, folder + "/first-err");
  ASSERT_GT(first, 0);
  // The first game holds the lock once it has started.
  bool held = false;
  while (!held && waitpid(first, nullptr, WNOHANG) == 0) {
    int fd = open((data + "/lock").c_str(), O_RDONLY | O_CLOEXEC);
    held = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (fd >= 0) close(fd);
    if (!held) usleep(1000);
  }
  ASSERT_TRUE(held);
  QuibboRun second = QuibboRun::Start(
      {"--headless", "--autoplay", "--mute", "--seconds", "90", "--seed", "2", "--data-dir", data});
  Kill(first);
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(second.err, "quibbo: cannot use data folder " + data +
                            ": another quibbo is using it; playing on without saving\n");
  EXPECT_FALSE(second.Summary().empty());
  ExpectWholeSaves(data);
  std::filesystem::remove_all(folder);
}

// Each run has its own working folder, which must stay empty: nothing is saved in its place.
TEST(SaveSafetyTest, AnUnusableDataFolderIsSaidOnceAndTheGamePlaysOn) {
  std::string folder = FreshFolder("unusable");
  std::string file = folder + "/file";
  std::ofstream(file) << "x";
  std::string read_only = folder + "/read-only";
  std::filesystem::create_directory(read_only);
  std::filesystem::permissions(
      read_only, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  struct Case {
    std::string env;
    std::string dataDir;
    std::string said;
  };
  const std::string no_home =
      "quibbo: no per-user data folder: neither XDG_DATA_HOME nor HOME is an absolute path; "
      "pass --data-dir; playing on without saving\n";
  std::vector<Case> cases = {
      {"", file + "/under", "cannot use data folder " + file + "/under: Not a directory"},
      {"", folder + "/" + std::string(5000, 'n'), "File name too long"},
      {"-u HOME -u XDG_DATA_HOME", "", no_home},
      {"-u HOME XDG_DATA_HOME=", "", no_home},
      {"-u HOME XDG_DATA_HOME=relative", "", no_home},
  };
  // Permissions do not stop root.
  if (geteuid() != 0) cases.push_back({"", read_only, "Permission denied"});
  std::vector<QuibboRun> runs(cases.size());
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::string cwd = folder + "/cwd-" + std::to_string(i);
    std::filesystem::create_directory(cwd);
    std::string command = "cd " + Quote(cwd) + " && env -u QUIBBO_DATA_DIR " + cases[i].env + " " +
                          Quote(QUIBBO_BINARY) +
                          " --headless --autoplay --mute --seconds 90 --seed 2";
    if (!cases[i].dataDir.empty()) command += " --data-dir " + Quote(cases[i].dataDir);
    threads.emplace_back([&runs, i, command] { runs[i] = QuibboRun::Shell(command); });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const QuibboRun& run = runs[i];
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(run.Summary().empty()) << cases[i].env;
    EXPECT_NE(run.err.find(cases[i].said), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("playing on without saving"), std::string::npos) << run.err;
    EXPECT_TRUE(std::filesystem::is_empty(folder + "/cwd-" + std::to_string(i))) << cases[i].env;
  }
  std::filesystem::permissions(read_only, std::filesystem::perms::owner_all);
  std::filesystem::remove_all(folder);
}

}  // namespace
