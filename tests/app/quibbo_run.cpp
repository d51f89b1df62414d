/*
 * Runs command lines through the system shell and turns what they leave behind into values that
 * tests can compare. Start quotes the arguments into one line and hands it to Shell, which sends
 * both output streams to files in a temporary folder, reads them back and deletes the folder.
 * Summary then picks fields out of the kept stdout, and RunFacts drops the measured ones.
 */
#include "quibbo_run.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace testing_support {

namespace {
std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Wall times (…_ms, …_ms_…) and memory (…rss_kb) change from run to run.
bool Measured(const std::string& key) {
  return key.find("_ms") != std::string::npos || key.find("rss_kb") != std::string::npos;
}
}  // namespace

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  // A single quote cannot appear inside single quotes, so the text is closed, an escaped quote
  // added and the text reopened: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string FreshFolder(const std::string& name) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / ("quibbo-" + name + "-XXXXXX")).string();
  // mkdtemp replaces the six X's in place, so pattern then holds the real path; failure gives an
  // empty string.
  return mkdtemp(pattern.data()) ? pattern : "";
}

QuibboRun QuibboRun::Shell(const std::string& command) {
  std::string folder = FreshFolder("shell");
  std::string out = folder + "/out";
  std::string err = folder + "/err";
  // The redirections bind to the last command of the line: in "cd / && game" the game's output is
  // kept, not that of cd.
  int status = std::system((command + " >" + Quote(out) + " 2>" + Quote(err)).c_str());
  QuibboRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  std::filesystem::remove_all(folder);
  return run;
}

QuibboRun QuibboRun::Start(const std::vector<std::string>& args, const std::string& prefix) {
  // The prefix goes in unquoted, so the caller supplies any quoting and the space before the
  // program.
  std::string command = prefix + Quote(QUIBBO_BINARY);
  for (const auto& arg : args) command += " " + Quote(arg);
  return Shell(command);
}

std::map<std::string, std::string> QuibboRun::Summary() const {
  std::map<std::string, std::string> fields;
  // Matches string and number values; true, false and null are skipped. Strings keep their quotes,
  // so "song":"default" is stored with them, while "kicks":12 is stored as 12.
  static const std::regex field("\"([a-z0-9_]+)\":(\"[^\"]*\"|[-0-9.]+)");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), field); it != std::sregex_iterator();
       ++it) {
    fields[(*it)[1]] = (*it)[2];
  }
  return fields;
}

std::map<std::string, std::string> QuibboRun::RunFacts() const {
  std::map<std::string, std::string> facts = Summary();
  std::erase_if(facts, [](const auto& field) { return Measured(field.first); });
  return facts;
}

}  // namespace testing_support
