// Any bytes given to the leaderboard reader: no crash, and whatever it accepts is sane (scores
// not negative, best first, at most the kept number per board) and writes back the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/detail/leaderboard_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using engine::ServiceLimits;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string reason;
  auto parsed = engine::ParseLeaderboards(bytes, reason);
  if (!parsed) return 0;
  if (parsed->size() > ServiceLimits::kLeaderboards) std::abort();
  for (const auto& [board, scores] : *parsed) {
    if (!ServiceLimits::IsId(board) || scores.empty() ||
        scores.size() > ServiceLimits::kScoresKept) {
      std::abort();
    }
    auto better = [](const engine::ScoreEntry& a, const engine::ScoreEntry& b) {
      return a.score > b.score;
    };
    if (!std::is_sorted(scores.begin(), scores.end(), better)) std::abort();
    for (const engine::ScoreEntry& entry : scores) {
      if (entry.score < 0 || !ServiceLimits::IsDate(entry.date)) std::abort();
    }
  }
  if (engine::SerializeLeaderboards(*parsed) != bytes) std::abort();
  return 0;
}
