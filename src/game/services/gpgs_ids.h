#pragma once
// The identifiers the game-services console assigned to the game: the one place they are set.
namespace game {

struct GPGSIds {
  static constexpr const char* achievement_social_guy = "CgkIqOvB1ZQcEAIQAQ";
  static constexpr const char* achievement_50_cells_of_gray = "CgkIqOvB1ZQcEAIQAg";
  static constexpr const char* achievement_clones_everywhere = "CgkIqOvB1ZQcEAIQAw";
  static constexpr const char* achievement_crime_scene = "CgkIqOvB1ZQcEAIQBA";
  static constexpr const char* achievement_soccer_juggler = "CgkIqOvB1ZQcEAIQBQ";
  static constexpr const char* leaderboard_quibbo = "CgkIqOvB1ZQcEAIQBg";
};

}  // namespace game
