#pragma once
// The game-services client, kept on this machine: sign-in, achievements and leaderboards with
// the calls a phone's client offers. Every call answers through its callback, at once, in
// every case. Unlocked achievements and the best scores of each leaderboard live in the data
// directory; a damaged file there is moved aside and the client starts that part afresh.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/service_records.h"

namespace engine {

struct GameServicesSetup {
  // Where "achievements" and "leaderboard" live; empty keeps everything in memory.
  std::string folder;
  // Sign-in fails, so that a game's failure path can be played.
  bool offline = false;
  // Seconds since 1970 for the dates of scores and unlocks; none dates everything 0.
  std::function<std::int64_t()> clock;
};

// The client's own settings, as a game configures it.
struct ClientConfiguration {
  // The client's own lines on stderr.
  bool debugLog = true;
};

class GameServicesClient {
 public:
  using Done = std::function<void(bool success)>;

  explicit GameServicesClient(GameServicesSetup setup);

  void Configure(const ClientConfiguration& configuration) { configuration_ = configuration; }
  // Makes this client the one the game talks to; sign-in fails before it.
  void Activate() { active_ = true; }
  bool active() const { return active_; }

  void Authenticate(const Done& done);
  bool authenticated() const { return authenticated_; }

  // Progress of 100 or more unlocks; a negative or NaN progress fails, as does anything before
  // sign-in.
  void ReportProgress(std::string_view achievement, double progress, const Done& done);
  // Kept when it is among the board's best kScoresKept; fails for negative scores.
  void ReportScore(std::int64_t score, std::string_view board, const Done& done);

  // Asks for the leaderboard screen; the game's own panel takes the request.
  void ShowLeaderboard(std::string_view board) { leaderboard_request_ = std::string(board); }
  std::optional<std::string> TakeLeaderboardRequest();

  const UnlockedAchievements& unlocked() const { return unlocked_; }
  // Best first; empty for a board without scores.
  const std::vector<ScoreEntry>& Scores(std::string_view board) const;

 private:
  std::int64_t Now() const;
  void Log(std::string_view line) const;
  void SaveAchievements() const;
  void SaveLeaderboards() const;

  GameServicesSetup setup_;
  ClientConfiguration configuration_;
  bool active_ = false;
  bool authenticated_ = false;
  UnlockedAchievements unlocked_;
  Leaderboards boards_;
  std::optional<std::string> leaderboard_request_;
};

}  // namespace engine
