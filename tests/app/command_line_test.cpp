/*
 * Feeds argument lists to CommandLine::Parse and checks both halves of its result: the options it
 * read, or the sentence saying why it refused them. One test covers accepted spellings; the other
 * two walk tables that pair an input with the outcome wanted. Error sentences are compared word
 * for word, so rewording one in the parser means changing its row here.
 */
#include "app/cli/command_line.h"

#include <gtest/gtest.h>

namespace {

using app::CommandLine;

TEST(CommandLineTest, ReadsOptionsWithSpaceOrEquals) {
  auto result =
      CommandLine::Parse({"--headless", "--frames", "120", "--seed=9", "--mute", "--debug-grid"});
  // The lines below dereference the options, so a refusal has to end the test here, with the
  // parser's reason printed.
  ASSERT_TRUE(result.options) << result.error;
  EXPECT_TRUE(result.options->headless);
  EXPECT_EQ(result.options->frames, 120);
  EXPECT_EQ(result.options->seed, 9u);
  EXPECT_TRUE(result.options->mute);
  EXPECT_TRUE(result.options->debugGrid);
  EXPECT_FALSE(CommandLine::Parse({"--headless"}).options->debugGrid);
}

TEST(CommandLineTest, RefusesBadInputWithASentence) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  std::vector<Case> cases = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-3"}, "--frames needs a positive number, not '-3'"},
      {{"--frames", "12x"}, "--frames needs a positive number, not '12x'"},
      {{"--seed", "abc"}, "--seed needs a whole number, not 'abc'"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--headless", "--frames", "2", "--seconds", "3"},
       "--seconds and --frames cannot be used together"},
      {{"--size", "10"}, "--size needs WIDTHxHEIGHT, not '10'"},
      {{"--data-dir", ""}, "--data-dir needs a folder, not an empty text"},
      {{"--data-dir="}, "--data-dir needs a folder, not an empty text"},
      {{"--record", "a.txt"}, "--taps and --record need --headless (a window's frame times vary)"},
      {{"--headless", "--present-report"}, "--present-report needs a window (no --headless)"},
  };
  for (auto& c : cases) {
    auto result = CommandLine::Parse(c.args);
    EXPECT_FALSE(result.options) << c.args[0];
    EXPECT_EQ(result.error, c.error);
  }
}

TEST(CommandLineTest, ReadsSecondsAsPlainDecimals) {
  struct Case {
    std::string text;
    double seconds;  // 0: refused
  };
  // 1e3 passes and 1e7 does not, so an upper limit lies somewhere between them; 1e400 is more than
  // a double can hold. A sign is refused in front of the number but accepted in the exponent, as
  // in 1e+1.
  std::vector<Case> cases = {
      {"2.5", 2.5}, {"1e3", 1000}, {"5.", 5},  {".25", 0.25}, {"1e+1", 10}, {" 5", 0},
      {"+5", 0},    {"0x10", 0},   {"inf", 0}, {"nan", 0},    {"1e400", 0}, {"0", 0},
      {"-1", 0},    {"1e7", 0},    {"e5", 0},  {".", 0},      {"2.5s", 0},  {"1-2", 0},
  };
  for (const Case& c : cases) {
    auto result = CommandLine::Parse({"--headless", "--seconds", c.text});
    // 0 can mark a refusal because zero seconds is itself refused.
    if (c.seconds > 0) {
      ASSERT_TRUE(result.options) << c.text << ": " << result.error;
      EXPECT_EQ(result.options->seconds, c.seconds) << c.text;
    } else {
      EXPECT_FALSE(result.options) << c.text;
      EXPECT_EQ(result.error, "--seconds needs a positive number, not '" + c.text + "'");
    }
  }
}

}  // namespace
