#pragma once
// The command line of `quibbo`: parsed into options, or an error sentence plus the usage.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool autoplay = false;
  bool mute = false;
  bool offline = false;
  // A developer aid: draw the level's snapping grid over the game.
  bool debugGrid = false;
  bool help = false;
  bool version = false;
  std::uint64_t seed = 1;
  // Whether --seed and --size were given (a replay brings its own otherwise).
  bool seedGiven = false;
  bool sizeGiven = false;
  std::optional<double> seconds;
  std::optional<long> frames;
  std::string tapsFile;
  std::string recordFile;
  std::string screenshotFile;
  std::string dataDir;
  // The folder of the player's own tracks (else the desktop's music folder), and the song to play.
  std::string musicDir;
  std::string song;
  int width = 960;
  int height = 640;
  // Test options for the benchmarks: keep this many balls alive once play starts, draw every
  // headless frame offscreen, and print a window's present figures at the end.
  int stressBalls = 0;
  bool drawEveryFrame = false;
  bool presentReport = false;
};

struct ParseResult {
  std::optional<Options> options;
  std::string error;
};

class CommandLine {
 public:
  static ParseResult Parse(const std::vector<std::string>& args);
  static std::string Usage();
};

}  // namespace app
