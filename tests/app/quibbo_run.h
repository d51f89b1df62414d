#pragma once
// Runs the built game as a separate process, as a player or a script would, and reads what it
// printed: the exit code, its output, and the headless summary split into fields.
#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct QuibboRun {
  int exitCode = -1;
  std::string out;
  std::string err;

  // Runs `quibbo` with these arguments (each quoted for the shell); stdout and stderr kept.
  static QuibboRun Start(const std::vector<std::string>& args, const std::string& prefix = "");
  // Runs a shell command line as it is.
  static QuibboRun Shell(const std::string& command);

  // The summary's fields, by key, as printed.
  std::map<std::string, std::string> Summary() const;
  // The fields that the seed and the taps decide: no wall times or memory readings.
  std::map<std::string, std::string> RunFacts() const;
};

// A fresh empty folder of its own in the temporary directory (tests run side by side).
std::string FreshFolder(const std::string& name);
std::string Quote(const std::string& text);

}  // namespace testing_support
