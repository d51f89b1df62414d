/*
 * Answers sign-in, achievement and score calls from memory and keeps the results in two files. The
 * constructor loads both; from then on memory leads, and each change rewrites the whole file it
 * belongs to. Reports are accepted only after Authenticate has succeeded, which needs an earlier
 * Activate and a setup that is not offline. Callbacks run before the call returns, after any save
 * has been tried.
 */
#include "engine/platform/game_services_client.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/platform/atomic_file.h"
#include "engine/platform/detail/achievements_format.h"
#include "engine/platform/detail/damaged_file.h"
#include "engine/platform/detail/leaderboard_format.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr std::string_view kAchievementsFile = "achievements";
constexpr std::string_view kLeaderboardFile = "leaderboard";
constexpr std::string_view kAchievementsWhat = "achievements";
constexpr std::string_view kLeaderboardWhat = "leaderboard";

// The file's records, or empty ones when it is missing or had to be moved aside.
template <class Records, class Parse>
Records Load(const std::string& path, std::string_view what, Parse parse) {
  FileRead read = ReadWholeFile(path, kSaveFileLimit);
  if (read.status == FileRead::Status::kMissing) return {};
  if (read.status == FileRead::Status::kUnreadable) {
    // Moved out of the way because the next Save writes to this same path.
    DamagedFile::MoveAside(path, what, "unreadable: " + read.error);
    return {};
  }
  std::string reason;
  auto parsed = parse(read.bytes, reason);
  if (!parsed) {
    DamagedFile::MoveAside(path, what, reason);
    return {};
  }
  return std::move(*parsed);
}

// A failed write keeps the records in memory; the next change tries again.
void Save(const std::string& folder, std::string_view name, std::string_view what,
          const std::string& bytes) {
  // Without this check JoinPath would return the bare name, and the file would land in the current
  // directory. The constructor returns early for the same reason.
  if (folder.empty()) return;
  std::string error;
  if (!AtomicFile::Write(JoinPath(folder, name), bytes, error)) {
    // Only stderr hears of the failure; the report that caused the save still answers true.
    std::fprintf(stderr, "quibbo: could not save the %.*s: %s\n", static_cast<int>(what.size()),
                 what.data(), error.c_str());
  }
}

}  // namespace

GameServicesClient::GameServicesClient(GameServicesSetup setup) : setup_(std::move(setup)) {
  if (setup_.folder.empty()) return;
  unlocked_ = Load<UnlockedAchievements>(JoinPath(setup_.folder, kAchievementsFile),
                                         kAchievementsWhat, ParseAchievements);
  boards_ = Load<Leaderboards>(JoinPath(setup_.folder, kLeaderboardFile), kLeaderboardWhat,
                               ParseLeaderboards);
}

void GameServicesClient::Authenticate(const Done& done) {
  // Activate does not sign in by itself: an Authenticate made before it fails and has to be called
  // again.
  authenticated_ = active_ && !setup_.offline;
  Log(authenticated_ ? "signed in" : "sign-in failed: offline or not activated");
  done(authenticated_);
}

void GameServicesClient::ReportProgress(std::string_view achievement, double progress,
                                        const Done& done) {
  // Every comparison with NaN is false, so !(progress >= 0) catches it where progress < 0 would
  // let it through.
  if (!authenticated_ || !ServiceLimits::IsId(achievement) || !(progress >= 0)) {
    Log("achievement report refused");
    done(false);
    return;
  }
  // Progress below 100 is answered with success but not stored. A repeated unlock keeps its first
  // date and writes nothing.
  if (progress >= 100 && !unlocked_.contains(achievement)) {
    unlocked_.emplace(std::string(achievement), Now());
    SaveAchievements();
  }
  done(true);
}

void GameServicesClient::ReportScore(std::int64_t score, std::string_view board, const Done& done) {
  // Only a new board needs room: with 16 boards kept, a 17th name is refused while the known ones
  // still take scores.
  bool room = boards_.contains(board) || boards_.size() < ServiceLimits::kLeaderboards;
  if (!authenticated_ || !ServiceLimits::IsId(board) || score < 0 || !room) {
    Log("score report refused");
    done(false);
    return;
  }
  // operator[] creates a missing board, so every refusal has to come before this line.
  std::vector<ScoreEntry>& scores = boards_[std::string(board)];
  // After every equal score: the one who got there first keeps the place.
  auto at = std::upper_bound(scores.begin(), scores.end(), score,
                             [](std::int64_t s, const ScoreEntry& e) { return s > e.score; });
  // With 50, 40, 40, 30 kept, a new 40 goes to index 3, just before the 30. An index of 100 is
  // past the last place kept: the score is dropped without a save, yet the report succeeds.
  if (at - scores.begin() < static_cast<std::ptrdiff_t>(ServiceLimits::kScoresKept)) {
    scores.insert(at, ScoreEntry{score, Now()});
    // A full board briefly holds 101 scores here, and the last one, the lowest, goes.
    if (scores.size() > ServiceLimits::kScoresKept) scores.pop_back();
    SaveLeaderboards();
  }
  done(true);
}

std::optional<std::string> GameServicesClient::TakeLeaderboardRequest() {
  // Taking the request also clears it, so it is handed out once. A second ShowLeaderboard before
  // that replaces the first.
  return std::exchange(leaderboard_request_, std::nullopt);
}

const std::vector<ScoreEntry>& GameServicesClient::Scores(std::string_view board) const {
  // Static, so the reference returned for an unknown board stays valid. For a known board it
  // points into boards_, and a later ReportScore may change what it shows.
  static const std::vector<ScoreEntry> kNone;
  auto it = boards_.find(board);
  return it == boards_.end() ? kNone : it->second;
}

std::int64_t GameServicesClient::Now() const {
  std::int64_t now = setup_.clock ? setup_.clock() : 0;
  // Keeps dates within what IsDate accepts, whatever the clock says: -5 becomes 0.
  return std::clamp<std::int64_t>(now, 0, ServiceLimits::kLatestDate);
}

void GameServicesClient::Log(std::string_view line) const {
  // This flag governs only these lines; the failure message in Save is printed regardless.
  if (configuration_.debugLog) {
    std::fprintf(stderr, "quibbo: game services: %.*s\n", static_cast<int>(line.size()),
                 line.data());
  }
}

void GameServicesClient::SaveAchievements() const {
  Save(setup_.folder, kAchievementsFile, kAchievementsWhat, SerializeAchievements(unlocked_));
}

void GameServicesClient::SaveLeaderboards() const {
  Save(setup_.folder, kLeaderboardFile, kLeaderboardWhat, SerializeLeaderboards(boards_));
}

}  // namespace engine
