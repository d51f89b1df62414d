/*
 * Pins down the text format of saved settings from both ends: maps must survive serializing and
 * parsing, and damaged or hand-written bytes must be refused as a whole. The layout is a header
 * line, entries with a length before each key and text, and a crc32 footer. WithFooter gives
 * hand-written bodies a correct checksum, so a refusal there comes from the body's own rules.
 * Awkward supplies the hard cases shared by the round-trip and damage tests.
 */
#include "engine/platform/detail/settings_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>

#include "engine/platform/detail/crc32.h"

namespace engine {
namespace {

using namespace std::string_literals;

std::string WithFooter(const std::string& body) {
  // "crc32 ", eight hex digits and the newline take 15 characters; the 16th holds the terminating
  // NUL.
  char footer[16];
  std::snprintf(footer, sizeof footer, "crc32 %08x\n", static_cast<unsigned>(Crc32(body)));
  return body + footer;
}

// Several keys and texts imitate the format's own delimiters, header and footer, so a parser that
// looked for line ends instead of using the lengths would misread them.
SettingsMap Awkward() {
  return {
      {"best", std::int32_t{42}},
      {"min", std::numeric_limits<std::int32_t>::min()},
      {"max", std::numeric_limits<std::int32_t>::max()},
      {"", "empty key"s},
      {"empty text", ""s},
      {"line\nbreak", "two\nlines\n"s},
      {"delims 3:x ", "i 4:best 7\ns 1:a 1:b\ncrc32 00000000\n"s},
      {"nul\0key"s, "nul\0text\0"s},
      {"high bytes \xff\xfe", "\x80\x81 caf\xc3\xa9"s},
      {"quibbo-settings 1\n", std::int32_t{-1}},
  };
}

TEST(SettingsFormat, AwkwardKeysAndValuesRoundTrip) {
  auto parsed = ParseSettings(SerializeSettings(Awkward()));
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(*parsed, Awkward());
}

TEST(SettingsFormat, EmptyStoreRoundTrips) {
  auto parsed = ParseSettings(SerializeSettings({}));
  ASSERT_TRUE(parsed.has_value());
  EXPECT_TRUE(parsed->empty());
}

TEST(SettingsFormat, WritesAReadableLayout) {
  SettingsMap settings{{"best", std::int32_t{7}}, {"selectedSkin", "red"s}};
  // The lengths count characters, 12 for selectedSkin and 3 for red; an integer has no length and
  // ends at the newline.
  EXPECT_EQ(SerializeSettings(settings),
            WithFooter("quibbo-settings 1\ni 4:best 7\ns 12:selectedSkin 3:red\n"));
}

TEST(SettingsFormat, EveryTruncationIsRejected) {
  std::string bytes = SerializeSettings(Awkward());
  // Size 0 is included, so an empty file is refused too; the full size is left out because it is
  // valid.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(ParseSettings(std::string_view(bytes).substr(0, size))) << "size " << size;
  }
}

TEST(SettingsFormat, EveryFlippedBitIsRejected) {
  std::string bytes = SerializeSettings(Awkward());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string damaged = bytes;
      // The footer's bits are flipped as well, so its spelling must match exactly: bit 5 turns a
      // hex digit a into A, which still names the same number.
      damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
      EXPECT_FALSE(ParseSettings(damaged)) << "byte " << i << " bit " << bit;
    }
  }
}

TEST(SettingsFormat, TrailingBytesAreRejected) {
  EXPECT_FALSE(ParseSettings(SerializeSettings(Awkward()) + "\n"));
}

// A whole number too wide for 32 bits loses only itself: it is kept as text, the rest reads.
TEST(SettingsFormat, WideIntegersAreKeptAsText) {
  // These lie just outside the 32-bit range, one above its maximum and one below its minimum.
  auto parsed = ParseSettings(
      WithFooter("quibbo-settings 1\ni 1:a 2147483648\ni 1:b -2147483649\ni 1:c 7\n"));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->at("a"), SettingValue(std::string("2147483648")));
  EXPECT_EQ(parsed->at("b"), SettingValue(std::string("-2147483649")));
  EXPECT_EQ(parsed->at("c"), SettingValue(std::int32_t{7}));
  // A value that is no whole number gets no such leniency and fails the entire file.
  EXPECT_FALSE(ParseSettings(WithFooter("quibbo-settings 1\ni 1:a 12x\n")));
}

// Files with a correct checksum that our writer would never produce.
TEST(SettingsFormat, MalformedBodiesWithValidChecksumAreRejected) {
  // The length 18446744073709551617 is 2^64 + 1: in wrapping 64-bit arithmetic it would become 1
  // and fit the one-letter key. The last body lacks its newline, so the footer runs on from the
  // value.
  const char* bodies[] = {
      "quibbo-settings 2\n",
      "quibbo-settings 1\ni 1:a 1\ni 1:a 2\n",
      "quibbo-settings 1\ni 1:a 01\n",
      "quibbo-settings 1\ni 1:a -0\n",
      "quibbo-settings 1\ni 1:a +1\n",
      "quibbo-settings 1\ni 1:a \n",
      "quibbo-settings 1\ni 01:a 1\n",
      "quibbo-settings 1\ni 5:a 1\n",
      "quibbo-settings 1\ni 18446744073709551617:a 1\n",
      "quibbo-settings 1\ns 1:a 5:b\n",
      "quibbo-settings 1\ns 1:a 1:bc\n",
      "quibbo-settings 1\nx 1:a 1\n",
      "quibbo-settings 1\ni1:a 1\n",
      "quibbo-settings 1\ni 1:a 1",
  };
  for (const char* body : bodies) {
    EXPECT_FALSE(ParseSettings(WithFooter(body))) << body;
  }
}

}  // namespace
}  // namespace engine
