// The README's option tables list exactly the options that `quibbo --help` prints.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/cli/command_line.h"

namespace {

std::set<std::string> Options(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    found.insert((*it)[1]);
  }
  return found;
}

TEST(ReadmeOptionsTest, TheTablesListEveryOptionOfTheUsage) {
  std::ifstream file(std::string(QUIBBO_SOURCE_DIR) + "/README.md");
  ASSERT_TRUE(file) << "README.md is missing";
  std::ostringstream readme;
  readme << file.rdbuf();
  // Table rows start with the option in backticks; other mentions are prose.
  std::set<std::string> documented = Options(readme.str(), std::regex(R"(\n\| `(--[a-z-]+))"));
  std::set<std::string> usage =
      Options(app::CommandLine::Usage(), std::regex(R"(\n  (--[a-z-]+))"));
  EXPECT_FALSE(usage.empty());
  EXPECT_EQ(documented, usage);
}

}  // namespace
