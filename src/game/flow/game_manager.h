#pragma once
// The run controller: allows play, starts it on the first tap, ends the run when the last ball is
// gone, keeps score, best, coins and lives, and restarts by reloading the scene.
#include <functional>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"

namespace engine {
class SettingsStore;
}

namespace game {

class GameManager : public engine::Component {
 public:
  using OnStartGame = std::function<void()>;

  static engine::StaticValue<int> happyCount;
  static engine::StaticValue<bool> flagWelcome;
  // Raised when the player's tap starts play; subscribers run in subscription order.
  static engine::StaticValue<engine::Event<>> onStartGame;
  static constexpr int kInterstitialWeight = 30;
  static constexpr int kShortRunWeight = 5;
  static constexpr int kScoreAchievement = 50;
  static constexpr float kGameOverDelay = 1.0f;
  static constexpr float kGameOverMusicVolume = 0.3f;

  static GameManager* instance();

  std::shared_ptr<const engine::AudioClip> soundContinue;
  int best = 0;
  int score = 0;
  bool isnewscore = true;
  int coins = 0;
  int lives = 0;
  bool flagReady = false;
  bool flagRestart = false;
  bool flagEnabled = false;

  bool running() const;

  void BootGame();
  void WelcomeGame();
  void StartGame();
  void ChildStartGame();
  void EndGame();
  void ShowContinue();
  void GameOver();
  void Continue(bool acept);
  void ContinueGame();
  void GameRestart();
  void AddCoins(int n);
  bool SpendCoins(int n);
  void AddLives(int n);
  bool SpendLive();
  int GetLives() const { return lives; }

  void OnCreate() override;
  void OnSceneReloaded() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  static engine::StaticValue<engine::Ref<GameManager>> _instance;
  engine::SettingsStore& store() const;
  void PaceInterstitials();
};

}  // namespace game
