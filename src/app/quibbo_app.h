#pragma once
// The program: reads the command line, then plays in a window or runs headless.
#include <map>
#include <string>
#include <vector>

#include "app/cli/command_line.h"
#include "app/cli/tap_list.h"

namespace app {

class QuibboApp {
 public:
  static int Main(int argc, char** argv);
  static int Run(const std::vector<std::string>& args);

 private:
  static int RunHeadless(Options options);
  // Writes the run's replay when --record asks for one; the exit code.
  static int Record(const Options& options, long frames, const std::map<long, Tap>& taps);
  static int RunWindow(const Options& options);
};

}  // namespace app
