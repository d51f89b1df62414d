#pragma once
// The leaderboard screen: an in-game panel that answers the game-services client's requests to
// show a leaderboard, listing its best scores with their dates and the five achievements with
// their state. One per scene.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/platform/service_records.h"

namespace engine {
class Text;
}

namespace game {

class LeaderboardPanel : public engine::Component {
 public:
  static constexpr std::size_t kShownScores = 10;

  // Set by the scene: the panel shown and hidden, and its two lists.
  engine::GameObject* panel = nullptr;
  engine::Text* scoresText = nullptr;
  engine::Text* achievementsText = nullptr;

  void Show(std::string_view board);
  void Hide();
  bool isShown() const;

  // "1.  128   2024-05-01" per score, best first; a line saying so when there is none.
  static std::string ScoreLines(const std::vector<engine::ScoreEntry>& scores);
  // "Social Guy   UNLOCKED" per achievement, in achievement order.
  static std::string AchievementLines(const engine::UnlockedAchievements& unlocked);
  // Year-month-day in UTC.
  static std::string DateText(std::int64_t secondsSince1970);

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace game
