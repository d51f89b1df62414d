// The README's option tables and the man page list exactly the options that `quibbo --help`
// prints.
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

std::string Source(const std::string& path) {
  std::ifstream file(std::string(QUIBBO_SOURCE_DIR) + "/" + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::set<std::string> UsageOptions() {
  return Options(app::CommandLine::Usage(), std::regex(R"(\n  (--[a-z-]+))"));
}

TEST(ReadmeOptionsTest, TheTablesListEveryOptionOfTheUsage) {
  std::string readme = Source("README.md");
  ASSERT_FALSE(readme.empty()) << "README.md is missing";
  // Table rows start with the option in backticks; other mentions are prose.
  std::set<std::string> documented = Options(readme, std::regex(R"(\n\| `(--[a-z-]+))"));
  EXPECT_FALSE(UsageOptions().empty());
  EXPECT_EQ(documented, UsageOptions());
}

TEST(ReadmeOptionsTest, TheManPageListsEveryOptionOfTheUsage) {
  std::string page = std::regex_replace(Source("packaging/quibbo.6"), std::regex(R"(\\-)"), "-");
  ASSERT_FALSE(page.empty()) << "packaging/quibbo.6 is missing";
  // Each option is the tag of an indented paragraph (.TP, then the option in bold).
  std::set<std::string> documented = Options(page, std::regex(R"(\n\.TP\n\.B[IR]? (--[a-z-]+))"));
  EXPECT_EQ(documented, UsageOptions());
}

}  // namespace
