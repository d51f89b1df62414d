/*
 * Converts the unlocked achievements to and from sealed text. Parsing opens the seal first, then
 * checks each line before adding it, so a single bad line refuses the whole file.
 */
#include "engine/platform/detail/achievements_format.h"

#include "engine/platform/detail/record_reader.h"
#include "engine/platform/detail/sealed_text.h"

namespace engine {
namespace {

constexpr std::string_view kAchievementsHeader = "quibbo-achievements 1";

std::optional<UnlockedAchievements> Refuse(std::string& reason, std::string_view why) {
  reason = why;
  return std::nullopt;
}

}  // namespace

std::string SerializeAchievements(const UnlockedAchievements& unlocked) {
  std::string body;
  for (const auto& [id, date] : unlocked) {
    // An identifier "first_win" with date 5 gives "9:first_win 5"; the reader finds the
    // identifier's end by its length.
    body += std::to_string(id.size()) + ":" + id + " " + std::to_string(date) + "\n";
  }
  return SealText(kAchievementsHeader, body);
}

std::optional<UnlockedAchievements> ParseAchievements(std::string_view bytes, std::string& reason) {
  auto body = OpenSealedText(bytes, kAchievementsHeader);
  if (!body) return Refuse(reason, "not a complete achievements file");
  RecordReader reader(*body);
  UnlockedAchievements unlocked;
  while (!reader.AtEnd()) {
    auto id = reader.LengthPrefixed();
    if (!id || !reader.Literal(' ')) return Refuse(reason, "a malformed line");
    auto date = reader.Number<std::int64_t>('\n');
    if (!date) return Refuse(reason, "a malformed line");
    if (!ServiceLimits::IsId(*id) || !ServiceLimits::IsDate(*date)) {
      return Refuse(reason, "an impossible identifier or date");
    }
    // Identifiers must rise strictly, so comparing with the last key catches both a wrong order
    // and a repeat, which emplace would silently ignore.
    if (!unlocked.empty() && unlocked.rbegin()->first >= *id) {
      return Refuse(reason, "achievements out of order or repeated");
    }
    // Checked before the insert: a file holding exactly the limit passes, one more line is
    // refused.
    if (unlocked.size() == ServiceLimits::kAchievements) {
      return Refuse(reason, "more achievements than any game has");
    }
    unlocked.emplace(std::string(*id), *date);
  }
  return unlocked;
}

}  // namespace engine
