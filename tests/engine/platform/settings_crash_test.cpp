// A writer process killed at random moments must always leave one complete state behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/platform/detail/settings_format.h"
#include "engine/platform/files.h"
#include "engine/platform/settings_store.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

constexpr int kKeys = 40;
constexpr int kKills = 250;

std::string Key(int i) {
  return "key-" + std::to_string(i);
}

// Large enough that a kill often lands in the middle of writing the file.
std::string Text(int generation) {
  return std::string(64 * 1024, 'a' + generation % 26);
}

[[noreturn]] void WriteForever(const std::string& path) {
  SettingsStore store(path);
  int generation = store.GetInt("generation", 0);
  while (true) {
    ++generation;
    for (int i = 0; i < kKeys; ++i) store.SetInt(Key(i), generation * kKeys + i);
    store.SetString("text", Text(generation));
    store.SetInt("generation", generation);
    store.Flush();
  }
}

// The generation the file holds, after checking that every key belongs to it.
int CompleteGeneration(const std::string& path) {
  FileRead read = ReadWholeFile(path, kSaveFileLimit);
  if (read.status == FileRead::Status::kMissing) return 0;
  auto settings = ParseSettings(read.bytes);
  EXPECT_TRUE(settings.has_value()) << "torn file of " << read.bytes.size() << " bytes";
  if (!settings) return -1;
  int generation = std::get<std::int32_t>(settings->at("generation"));
  for (int i = 0; i < kKeys; ++i) {
    EXPECT_EQ(std::get<std::int32_t>(settings->at(Key(i))), generation * kKeys + i);
  }
  EXPECT_EQ(std::get<std::string>(settings->at("text")), Text(generation));
  return generation;
}

TEST(SettingsCrash, KilledWritersLeaveTheOldOrTheNewStateNeverATornOne) {
  TempFolder folder;
  const std::string path = folder.Join("settings.dat");
  std::mt19937 rng(1234);
  std::uniform_int_distribution<int> delay_us(0, 12000);
  int last = 0;
  for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteForever(path);
    usleep(static_cast<useconds_t>(delay_us(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer died on its own";

    int generation = CompleteGeneration(path);
    EXPECT_GE(generation, last) << "after kill " << kill;
    last = generation;
  }
  EXPECT_GT(last, 0) << "no flush ever completed";
  // A kill between naming a temp file and renaming it may leave that one file behind.
  for (const std::string& name : folder.Names()) {
    EXPECT_TRUE(name == "settings.dat" || name.starts_with("settings.dat.tmp-")) << name;
  }
}

}  // namespace
}  // namespace engine
