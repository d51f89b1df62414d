// The game refuses what it cannot start with in one line and a failing status, before it makes
// anything in its data folder; and it tells its version.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "quibbo_run.h"

namespace {

using testing_support::FreshFolder;
using testing_support::QuibboRun;
using testing_support::Quote;

TEST(BadInputTest, RefusesInOneLineAndWritesNothing) {
  std::string folder = FreshFolder("bad-input");
  // fontconfig with no font folders at all: no DejaVu Sans to be found.
  std::string noFonts = folder + "/fonts.conf";
  std::ofstream(noFonts) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  struct Case {
    std::vector<std::string> args;
    std::string prefix;
    int exitCode;
    // What the one line says (it may go on with the system's reason).
    std::string line;
  };
  std::vector<Case> cases = {
      {{"--bogus"}, "", 2, "quibbo: unknown option '--bogus' ('quibbo --help' lists the options)"},
      {{"--headless", "--seconds", "-1"},
       "",
       2,
       "quibbo: --seconds needs a positive number, not '-1' ('quibbo --help' lists the options)"},
      {{"--headless", "--taps", folder + "/missing.taps"},
       "",
       2,
       "quibbo: cannot read the tap file '" + folder + "/missing.taps'"},
      {{"--headless", "--frames", "10"},
       "FONTCONFIG_FILE=" + Quote(noFonts) + " ",
       1,
       "quibbo: cannot find the font DejaVu Sans; install the fonts-dejavu-core package"},
      // A window looks the fonts up while it opens, and still stops before making anything.
      {{"--frames", "10"},
       "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy FONTCONFIG_FILE=" + Quote(noFonts) + " ",
       1,
       "quibbo: cannot find the font DejaVu Sans; install the fonts-dejavu-core package"},
  };
  for (const Case& c : cases) {
    std::string data = folder + "/data";
    std::vector<std::string> args = {"--data-dir", data};
    args.insert(args.end(), c.args.begin(), c.args.end());
    QuibboRun run = QuibboRun::Start(args, c.prefix);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.line;
    EXPECT_TRUE(run.err.starts_with(c.line)) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.err.ends_with("\n")) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_FALSE(std::filesystem::exists(data)) << c.line;
  }
  std::filesystem::remove_all(folder);
}

TEST(BadInputTest, PrintsItsVersion) {
  QuibboRun run = QuibboRun::Start({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "quibbo " QUIBBO_VERSION "\n");
}

}  // namespace
