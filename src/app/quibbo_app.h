#pragma once
// The program: reads the command line, then plays in a window or runs headless.
#include <string>
#include <vector>

#include "app/command_line.h"

namespace app {

class QuibboApp {
 public:
  static int Main(int argc, char** argv);
  static int Run(const std::vector<std::string>& args);

 private:
  static int RunHeadless(const Options& options);
  static int RunWindow(const Options& options);
};

}  // namespace app
