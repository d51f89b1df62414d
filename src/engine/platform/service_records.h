#pragma once
// What the local game-services client keeps: unlocked achievements and the best scores of each
// leaderboard, with the dates they were earned (seconds since 1970, UTC).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScoreEntry {
  std::int64_t score = 0;
  std::int64_t date = 0;
  bool operator==(const ScoreEntry&) const = default;
};

// Achievement identifier → date of unlocking.
using UnlockedAchievements = std::map<std::string, std::int64_t, std::less<>>;
// Leaderboard identifier → its best scores, best first; equal scores in the order they came.
using Leaderboards = std::map<std::string, std::vector<ScoreEntry>, std::less<>>;

struct ServiceLimits {
  static constexpr std::size_t kScoresKept = 100;
  static constexpr std::size_t kLeaderboards = 16;
  static constexpr std::size_t kAchievements = 256;
  static constexpr std::size_t kIdLength = 128;
  static constexpr std::int64_t kLatestDate = 253402300799;  // the last second of year 9999

  // Visible ASCII, 1 to kIdLength bytes: what a console assigns.
  static bool IsId(std::string_view id);
  static bool IsDate(std::int64_t date) { return date >= 0 && date <= kLatestDate; }
};

}  // namespace engine
