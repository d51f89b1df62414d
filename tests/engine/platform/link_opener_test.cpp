/*
 * Checks which links an opener accepts and which it turns away. The opener runs in record mode, so
 * accepted links land in a list that the tests compare. Web and mail links are recorded unchanged
 * and store links as web addresses, while a refused link returns false, records nothing and puts
 * one line on stderr.
 */
#include "engine/platform/link_opener.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

using namespace std::string_literals;

TEST(LinkOpener, RecordsWebAndMailLinksAsGiven) {
  LinkOpener opener(PlatformMode::kRecord);
  // An upper-case scheme passes and keeps its case, and percent escapes stay encoded: %22 is
  // accepted here, while a bare quote is refused further down.
  const std::vector<std::string> links = {
      "https://example.com/quibbo?a=1&b=2#top",
      "http://example.com",
      "HTTPS://Example.com/Path",
      "mailto:maker@example.com?subject=Quibbo",
      "https://example.com/%20spaced%22",
  };
  for (const std::string& link : links) EXPECT_TRUE(opener.Open(link)) << link;
  EXPECT_EQ(opener.recorded(), links);
}

TEST(LinkOpener, MapsStoreLinksToTheStoresWebPage) {
  LinkOpener opener(PlatformMode::kRecord);
  EXPECT_TRUE(opener.Open("market://details?id=com.Vantrel.Quibbo"));
  // Whatever follows the id is carried over, so &hl=en survives the rewrite.
  EXPECT_TRUE(opener.Open("market://details?id=com.example.game&hl=en"));
  EXPECT_EQ(opener.recorded(),
            (std::vector<std::string>{
                "https://play.google.com/store/apps/details?id=com.Vantrel.Quibbo",
                "https://play.google.com/store/apps/details?id=com.example.game&hl=en"}));
}

TEST(LinkOpener, RefusesEverythingElseWithOneLine) {
  // The s suffix on the \0 entry keeps the bytes after the NUL; a plain literal would end there
  // and test a different link.
  const std::string refused[] = {
      "",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "JavaScript:alert(1)",
      "ftp://example.com",
      "intent://scan#Intent;end",
      "example.com",
      "https://",
      "https:///path",
      "http:example.com",
      "mailto:",
      "market://details?id=",
      "market://details?id=&x=1",
      "market://search?q=quibbo",
      "https://example.com/a b",
      "https://example.com/\"quoted\"",
      "https://example.com/'quoted'",
      "https://example.com/`reboot`",
      "https://example.com/;reboot",
      "https://example.com/|reboot",
      "https://example.com/$(reboot)",
      "https://example.com/\nreboot",
      "https://example.com/\0hidden"s,
      "https://example.com/caf\xc3\xa9",
      " https://example.com",
  };
  for (const std::string& link : refused) {
    // A fresh opener for each link means that a non-empty list can only come from this link.
    LinkOpener opener(PlatformMode::kRecord);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(opener.Open(link)) << link;
    std::string report = ::testing::internal::GetCapturedStderr();
    // The entry with a line break in it must not spread the report over two lines.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    EXPECT_NE(report.find("refused"), std::string::npos) << report;
    EXPECT_TRUE(opener.recorded().empty()) << link;
  }
}

}  // namespace
}  // namespace engine
