/*
 * Drives a run through two flags: flagEnabled allows play and flagReady records that the player
 * has tapped to begin. A first launch shows the preload screen, then the title once the services
 * are ready, while a reloaded scene goes straight to StartGame. EndGame withdraws permission and
 * schedules the game over, which settles score, best, music and ads. Coins and lives are written
 * to the store and flushed on every change.
 */
#include "game/flow/game_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/instance_lookup.h"
#include "engine/core/scene.h"
#include "engine/platform/settings_store.h"
#include "game/audio/sound_manager.h"
#include "game/balls/hero_manager.h"
#include "game/collections/songs_manager.h"
#include "game/flow/saved_keys.h"
#include "game/services/facebook_manager.h"
#include "game/services/game_center_manager.h"
#include "game/services/google_ads.h"
#include "game/services/my_extensions.h"
#include "game/ui/gui_manager.h"

namespace game {

engine::StaticValue<int> GameManager::happyCount{0};
engine::StaticValue<bool> GameManager::flagWelcome{true};
engine::StaticValue<engine::Event<>> GameManager::onStartGame{engine::Event<>{}};
engine::StaticValue<engine::Ref<GameManager>> GameManager::_instance{nullptr};

GameManager* GameManager::instance() {
  return engine::FindInstance(_instance);
}

engine::SettingsStore& GameManager::store() const {
  return scene().Service<engine::SettingsStore>();
}

bool GameManager::running() const {
  // A time scale of 0 counts as not running even when both flags are set.
  return flagEnabled && flagReady && scene().clock().timeScale() > 0;
}

void GameManager::OnCreate() {
  coins = store().GetInt(SavedKeys::kCoins, 0);
  best = store().GetInt(SavedKeys::kBest, 0);
  lives = store().GetInt(SavedKeys::kLives, 0);
  flagReady = false;
}

void GameManager::OnSceneReloaded() {
  // Makes OnStart return early; otherwise it would show the preload screen and clear the
  // flagEnabled that StartGame sets.
  flagRestart = true;
  StartGame();
  GuiManager::instance()->ShowPortada(false);
}

void GameManager::OnStart() {
  if (flagRestart) return;
  BootGame();
  flagEnabled = false;
}

void GameManager::OnFrame() {
  // Setting flagReady in ChildStartGame stops later taps from raising the start event again during
  // the run.
  if (flagEnabled && !flagReady && scene().input().TapThisFrame()) {
    ChildStartGame();
  }
  if (flagWelcome && GameCenterManager::isReady && GuiManager::instance()->isReady &&
      FacebookManager::isReady) {
    // Cleared before the call so the welcome is not repeated on the next frame.
    flagWelcome = false;
    WelcomeGame();
  }
}

void GameManager::BootGame() {
  GuiManager::instance()->ShowPreload(true);
}

void GameManager::WelcomeGame() {
  GuiManager::instance()->ShowPreload(false);
  GuiManager::instance()->ShowPortada(true);
}

void GameManager::StartGame() {
  flagEnabled = true;
  const auto& song = SongsManager::instance()->GetSelectedSong();
  if (song.audio) SoundManager::instance()->PlayMusic(song.audio);
}

void GameManager::ChildStartGame() {
  flagReady = true;
  onStartGame->Raise();
}

void GameManager::EndGame() {
  // Play stops at once, while the game over screen waits for kGameOverDelay.
  flagEnabled = false;
  Invoke("ShowContinue", kGameOverDelay, [this] { ShowContinue(); });
}

void GameManager::ShowContinue() {
  GameOver();
}

void GameManager::GameOver() {
  auto& pending = GameCenterManager::tempUnlocked.get();
  if (!pending.empty()) {
    MyExtensions::SendAward(pending.front());
    pending.clear();
  }
  MyExtensions::SendScore(score);
  // Equalling the best is not a new score. Raising best here also leaves OnDestroy nothing to save
  // for this run.
  isnewscore = score > best;
  if (isnewscore) {
    best = score;
    store().SetInt(SavedKeys::kBest, best);
  }
  if (score >= kScoreAchievement) GameCenterManager::instance()->GC_ReportAchievement(1);
  store().Flush();
  GuiManager::instance()->ShowGameOver(true);
  SoundManager::instance()->FadeMusic(kGameOverMusicVolume);
  PaceInterstitials();
}

// Short runs weigh as much as a run of five points; the excess over the limit is not carried.
void GameManager::PaceInterstitials() {
  // Runs scoring 3, 12 and 14 add 5, 12 and 14; the total of 31 reaches the limit of 30 and shows
  // an ad. Six runs of five points or fewer do the same.
  happyCount.get() += score > kShortRunWeight ? score : kShortRunWeight;
  if (happyCount < kInterstitialWeight) return;
  happyCount = 0;
  GoogleAds::instance()->ShowInterstitial();
}

void GameManager::Continue(bool acept) {
  GuiManager::instance()->ShowContinue(false, acept);
  // The order matters: a refusal never reaches SpendLive and costs nothing. Accepting with no
  // lives left ends the run too.
  if (acept && SpendLive()) {
    ContinueGame();
  } else {
    GameOver();
  }
}

void GameManager::ContinueGame() {
  flagEnabled = true;
  // The continued run waits for a new tap, which raises onStartGame again; the score is kept.
  flagReady = false;
  HeroManager::instance()->FirstSpawn(true);
  SoundManager::instance()->PlaySingle(soundContinue);
}

void GameManager::GameRestart() {
  scene().RequestReload();
}

namespace {
// Counts stay inside the 32-bit range the store keeps instead of wrapping round.
int SaturatedSum(int a, int b) {
  // Widening one operand makes the addition 64-bit, so it cannot overflow before the clamp:
  // 2147483647 plus 10 stays 2147483647.
  std::int64_t sum = std::int64_t{a} + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}
}  // namespace

// Quitting or restarting before the game over would lose the run's new best: keep it here.
void GameManager::OnDestroy() {
  // After a normal game over score no longer exceeds best, so nothing is written twice.
  if (score <= best) return;
  best = score;
  store().SetInt(SavedKeys::kBest, best);
  store().Flush();
}

void GameManager::AddCoins(int n) {
  coins = SaturatedSum(coins, n);
  store().SetInt(SavedKeys::kCoins, coins);
  store().Flush();
}

bool GameManager::SpendCoins(int n) {
  // Too few coins leaves the balance and the store unchanged; there is no partial payment.
  if (coins < n) return false;
  coins -= n;
  store().SetInt(SavedKeys::kCoins, coins);
  store().Flush();
  return true;
}

void GameManager::AddLives(int n) {
  lives = SaturatedSum(lives, n);
  store().SetInt(SavedKeys::kLives, lives);
  store().Flush();
}

bool GameManager::SpendLive() {
  if (lives <= 0) return false;
  lives -= 1;
  store().SetInt(SavedKeys::kLives, lives);
  store().Flush();
  return true;
}

}  // namespace game
