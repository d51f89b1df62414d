/*
 * Polls the game-services client each frame for a request to show a leaderboard, then fills two
 * text blocks and activates the panel. The text is built only at that moment, so scores or unlocks
 * that arrive while the panel is open appear at the next request. The formatting helpers are
 * static and depend only on their arguments.
 */
#include "game/services/leaderboard_panel.h"

#include <array>
#include <chrono>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/game_services_client.h"
#include "engine/ui/text.h"
#include "game/services/gpgs_ids.h"

namespace game {
namespace {

struct AchievementTitle {
  const char* id;
  const char* title;
};

// Pairs each identifier with its displayed title; the order here is the order of the lines on
// screen.
constexpr std::array<AchievementTitle, 5> kAchievements = {{
    {GPGSIds::achievement_social_guy, "Social Guy"},
    {GPGSIds::achievement_50_cells_of_gray, "50 Cells of Gray"},
    {GPGSIds::achievement_clones_everywhere, "Clones Everywhere"},
    {GPGSIds::achievement_crime_scene, "Crime Scene"},
    {GPGSIds::achievement_soccer_juggler, "Soccer Juggler"},
}};

}  // namespace

void LeaderboardPanel::OnStart() {
  if (panel) panel->SetActive(false);
}

// Frame steps run while the game clock is stopped, so the panel opens over the pause too.
void LeaderboardPanel::OnFrame() {
  auto* client = scene().TryService<engine::GameServicesClient>();
  if (!client) return;
  if (auto board = client->TakeLeaderboardRequest()) Show(*board);
}

void LeaderboardPanel::Show(std::string_view board) {
  auto* client = scene().TryService<engine::GameServicesClient>();
  // Both the client and the panel are required, but either text may be missing and its list is
  // then skipped.
  if (!client || !panel) return;
  if (scoresText) scoresText->text = ScoreLines(client->Scores(board));
  if (achievementsText) achievementsText->text = AchievementLines(client->unlocked());
  panel->SetActive(true);
}

void LeaderboardPanel::Hide() {
  if (panel) panel->SetActive(false);
}

bool LeaderboardPanel::isShown() const {
  return panel && panel->activeInHierarchy();
}

std::string LeaderboardPanel::ScoreLines(const std::vector<engine::ScoreEntry>& scores) {
  if (scores.empty()) return "No scores yet";
  std::string lines;
  // Entries are taken in the order given, without sorting, and cut off at the limit: twelve scores
  // produce ten lines, numbered 1 to 10.
  for (std::size_t i = 0; i < scores.size() && i < kShownScores; ++i) {
    if (i > 0) lines += '\n';
    lines += std::to_string(i + 1) + ".  " + std::to_string(scores[i].score) + "   " +
             DateText(scores[i].date);
  }
  return lines;
}

std::string LeaderboardPanel::AchievementLines(const engine::UnlockedAchievements& unlocked) {
  std::string lines;
  for (const AchievementTitle& achievement : kAchievements) {
    if (!lines.empty()) lines += '\n';
    lines += achievement.title;
    lines += unlocked.contains(std::string_view(achievement.id)) ? "   UNLOCKED" : "   locked";
  }
  return lines;
}

std::string LeaderboardPanel::DateText(std::int64_t secondsSince1970) {
  using namespace std::chrono;
  // Rounding down to whole days keeps times before 1970 on the right date: 86399 gives 1970-01-01,
  // and -1 gives 1969-12-31 where truncation would give 1970-01-01.
  year_month_day day{sys_days{floor<days>(seconds{secondsSince1970})}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

}  // namespace game
