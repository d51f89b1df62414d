// Five minutes of autoplay (run as fast as the machine goes): the scene's object and component
// counts at the end stay near their counts at minute one, so nothing piles up over a session.
#include <gtest/gtest.h>

#include <string>

#include "quibbo_run.h"

namespace {

using testing_support::FreshFolder;
using testing_support::QuibboRun;

// Chunks, particles and hazards come and go; a quarter more than at minute one is still flat.
constexpr double kGrowthBound = 1.25;

TEST(SoakTest, FiveMinutesOfPlayKeepTheObjectCountFlat) {
  QuibboRun run = QuibboRun::Start({"--headless", "--autoplay", "--mute", "--seconds", "300",
                                    "--seed", "5", "--data-dir", FreshFolder("soak")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto summary = run.Summary();
  ASSERT_TRUE(summary.contains("soak_1m_objects")) << run.out;
  EXPECT_GE(std::stoi(summary["deaths"]), 1) << "the bot played and retried: " << run.out;
  for (std::string count : {"objects", "components"}) {
    double first = std::stod(summary["soak_1m_" + count]);
    double last = std::stod(summary[count]);
    EXPECT_GT(first, 0) << count;
    EXPECT_LE(last, first * kGrowthBound) << count << " grew from " << first << " to " << last;
  }
}

}  // namespace
