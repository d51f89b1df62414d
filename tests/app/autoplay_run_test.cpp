// The game run headless from its command line: a seeded autoplay run is the same every time, a
// recorded run replays without the bot, and a damaged replay is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "quibbo_run.h"

namespace {

using testing_support::FreshFolder;
using testing_support::QuibboRun;

std::vector<std::string> Headless(std::vector<std::string> args) {
  std::vector<std::string> all = {"--headless", "--mute", "--data-dir", FreshFolder("data")};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(AutoplayRunTest, TheSameSeedPlaysTheSameRun) {
  QuibboRun first = QuibboRun::Start(Headless({"--autoplay", "--seconds", "60", "--seed", "2"}));
  QuibboRun second = QuibboRun::Start(Headless({"--autoplay", "--seconds", "60", "--seed", "2"}));
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(second.exitCode, 0) << second.err;
  auto facts = first.RunFacts();
  EXPECT_EQ(facts, second.RunFacts());
  EXPECT_EQ(facts["frames"], "3600");
  // The bot got past the title and lost balls, so it played and retried.
  EXPECT_GE(std::stoi(facts["deaths"]), 1) << first.out;
  auto summary = first.Summary();
  EXPECT_TRUE(summary.contains("frame_ms_p50"));
  // The run still going at the end counts towards the best, as the save keeps it.
  EXPECT_GE(std::stoi(summary["best"]), std::stoi(summary["score"])) << first.out;
}

TEST(AutoplayRunTest, ARecordedRunReplaysWithoutTheBot) {
  std::string taps = FreshFolder("replay") + "/run.taps";
  QuibboRun played = QuibboRun::Start(
      Headless({"--autoplay", "--seconds", "40", "--seed", "4", "--record", taps}));
  ASSERT_EQ(played.exitCode, 0) << played.err;
  std::string recorded = ReadFile(taps);
  EXPECT_NE(recorded.find("\nseed 4\n"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find(" click "), std::string::npos) << "the bot pressed play";
  QuibboRun replayed = QuibboRun::Start(Headless({"--taps", taps}));
  ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
  EXPECT_EQ(replayed.RunFacts(), played.RunFacts());
}

TEST(AutoplayRunTest, ADamagedReplayIsRefusedWithItsLineAndReason) {
  std::string folder = FreshFolder("damaged");
  struct Case {
    std::string text;
    std::vector<std::string> args;
    std::string reason;
  };
  std::vector<Case> cases = {
      {"seed 4\n10\n12 clik 3 4\n", {}, "line 3: '12 clik 3 4' is neither"},
      {"seed 4\n10\n", {"--seed", "5"}, "the replay was recorded with seed 4, not 5"},
  };
  for (const Case& c : cases) {
    std::string taps = folder + "/bad.taps";
    std::ofstream(taps) << c.text;
    std::vector<std::string> args = {"--taps", taps};
    args.insert(args.end(), c.args.begin(), c.args.end());
    QuibboRun run = QuibboRun::Start(Headless(args));
    EXPECT_EQ(run.exitCode, 2) << c.text;
    EXPECT_NE(run.err.find(taps + ": " + c.reason), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << "no run without its taps";
  }
}

// A summary nobody can read is a failed run, yet the recording is kept.
TEST(AutoplayRunTest, ASummaryThatCannotBeWrittenFailsTheRun) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::string taps = FreshFolder("full") + "/run.taps";
  std::string command = testing_support::Quote(QUIBBO_BINARY);
  for (const std::string& arg : Headless({"--autoplay", "--frames", "60", "--record", taps})) {
    command += " " + testing_support::Quote(arg);
  }
  QuibboRun run = QuibboRun::Shell("(" + command + " >/dev/full)");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "quibbo: cannot write the run summary: No space left on device\n");
  EXPECT_NE(ReadFile(taps).find("frames 60\n"), std::string::npos);
}

}  // namespace
