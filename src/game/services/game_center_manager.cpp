/*
 * Reports achievements and scores through the scene's game-services client, which is looked up
 * anew for each call and may be absent. Starting the component copies the identifiers into static
 * tables and makes the process's single sign-in attempt. The achievement rules all funnel into
 * GC_ReportAchievement, which records the index and then submits the matching identifier. Reports
 * do not wait for sign-in to finish; isReady only tells others that the attempt is over.
 */
#include "game/services/game_center_manager.h"

#include "engine/core/persistent_instance.h"
#include "engine/platform/debug_log.h"
#include "engine/platform/game_services_client.h"

namespace game {
namespace {

// Progress is always sent as complete, because no achievement here is unlocked in steps.
constexpr double kComplete = 100.0;
constexpr std::size_t kPendingReportsRoom = 1 << 16;

void LogReport(bool success, const char* done) {
  engine::DebugLog::Write(success ? done : "Something... wrong on report score");
}

}  // namespace

engine::StaticValue<engine::Ref<GameCenterManager>> GameCenterManager::registered_{nullptr};
engine::StaticValue<GameCenterManager::Platform> GameCenterManager::os{Platform::Android};
engine::StaticValue<std::string> GameCenterManager::leaderboardID{""};
// Holds no table until OnStart fills it; a report made before that is recorded but not submitted.
engine::StaticValue<std::optional<std::vector<std::string>>> GameCenterManager::awards{
    std::nullopt};
engine::StaticValue<bool> GameCenterManager::isReady{false};
engine::StaticValue<bool> GameCenterManager::flagAuthenticate{true};
engine::StaticValue<std::vector<int>> GameCenterManager::tempUnlocked{std::vector<int>{}};

GameCenterManager* GameCenterManager::instance() {
  return engine::PersistentInstance(registered_);
}

void GameCenterManager::OnCreate() {
  engine::RegisterPersistent(registered_, *this);
}

void GameCenterManager::OnStart() {
  os = Platform::Android;
  leaderboardID = androidLID;
  awards = std::vector<std::string>(androidAwards.begin(), androidAwards.end());
  // Every spawn of a many-ball run reports again; room made once keeps a long run off the heap.
  tempUnlocked->reserve(kPendingReportsRoom);
  if (!flagAuthenticate) return;
  // Cleared before the attempt, so a failed sign-in is not tried again when a later instance
  // starts.
  flagAuthenticate = false;
  AuthonicatePlayer();
}

engine::GameServicesClient* GameCenterManager::Client() const {
  return scene().TryService<engine::GameServicesClient>();
}

// A scene without a client (some tests) finishes the attempt at once, unsuccessfully.
void GameCenterManager::AuthonicatePlayer() {
  engine::DebugLog::Write("Login Process ...");
  engine::GameServicesClient* client = Client();
  if (!client) {
    ProcessAuthentiation(false);
    return;
  }
  client->Configure(engine::ClientConfiguration{.debugLog = false});
  client->Activate();
  client->Authenticate([](bool success) {
    // The answer may come after this object is gone, so the callback captures nothing and looks
    // the instance up again. With no instance left it still sets isReady, or anything waiting for
    // the attempt to end would wait forever.
    if (GameCenterManager* self = instance()) {
      self->ProcessAuthentiation(success);
    } else {
      isReady = true;
    }
  });
}

void GameCenterManager::ProcessAuthentiation(bool success) {
  engine::DebugLog::Write(success ? "successfully authonicated" : "fail to authonicate");
  isReady = true;
}

void GameCenterManager::GC_ReportAchievement(int index) {
  // Recorded before the table check, so the list also keeps indices that have no identifier.
  // Nothing filters repeats here: reporting index 2 twice adds two entries and submits twice.
  tempUnlocked->push_back(index);
  const auto& ids = awards.get();
  // An index outside the table has no identifier to report.
  if (ids && index >= 0 && index < static_cast<int>(ids->size())) {
    SubmitAchievementProgress((*ids)[static_cast<std::size_t>(index)]);
  }
}

void GameCenterManager::GC_ReportAchievementShare() {
  GC_ReportAchievement(kShareAchievement);
}

void GameCenterManager::GC_ReportAchievementCells(int cells) {
  if (cells >= 50) GC_ReportAchievement(kCellsAchievement);
}

void GameCenterManager::GC_ReportAchievementClones(int clones) {
  if (clones > 5) GC_ReportAchievement(kClonesAchievement);
}

void GameCenterManager::GC_ReportAchievementKillRow(int kills) {
  if (kills > 4) GC_ReportAchievement(kKillRowAchievement);
}

void GameCenterManager::GC_ReportAchievementHitBall(int hit) {
  if (hit > 2) GC_ReportAchievement(kHitBallAchievement);
}

void GameCenterManager::SubmitAchievementProgress(const std::string& MyID) {
  auto done = [](bool success) { LogReport(success, "successfully reported Achievement"); };
  // Without a client the same callback runs at once with a failure, so both paths end in one log
  // line.
  if (engine::GameServicesClient* client = Client()) {
    client->ReportProgress(MyID, kComplete, done);
  } else {
    done(false);
  }
}

void GameCenterManager::GC_ReportHighScore(long score) {
  // An empty identifier drops the score without a log line, unlike a missing client, which logs a
  // failure.
  if (leaderboardID->empty()) return;
  auto done = [](bool success) { LogReport(success, "successfully reported"); };
  if (engine::GameServicesClient* client = Client()) {
    client->ReportScore(score, leaderboardID.get(), done);
  } else {
    done(false);
  }
}

void GameCenterManager::GC_ShowLeaderboard() {
  if (engine::GameServicesClient* client = Client()) client->ShowLeaderboard(leaderboardID.get());
}

}  // namespace game
