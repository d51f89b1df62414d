#include "engine/platform/debug_log.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/static_value.h"

namespace {

using engine::DebugLog;

class DebugLogTest : public ::testing::Test {
 protected:
  DebugLogTest() { engine::StaticValueRegistry::ResetAll(); }
  ~DebugLogTest() override { engine::StaticValueRegistry::ResetAll(); }
};

// Reads between writes too: a read puts the ring in order, and later writes keep it so.
TEST_F(DebugLogTest, AFullLogKeepsTheLastLinesOldestFirst) {
  std::size_t written = 0;
  for (std::size_t extra : {3u, 0u, 250u}) {
    for (std::size_t i = 0; i < DebugLog::kKept + extra; ++i) {
      DebugLog::Write("line " + std::to_string(written++));
    }
    const auto& lines = DebugLog::lines();
    ASSERT_EQ(lines.size(), DebugLog::kKept);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i], "line " + std::to_string(written - DebugLog::kKept + i));
    }
  }
}

}  // namespace
