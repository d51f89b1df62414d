#pragma once
// The screen controller: shows and hides the scene's screen panels for the run controller, runs
// the action of every pressed button, fills the game-over panel, announces unlocked items and
// holds the game clock while the pause panel shows. Its screen flags outlive the scene, so a
// restart comes back with the same screens.
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"
#include "engine/render/sprite.h"
#include "game/collections/skins_manager.h"
#include "game/collections/songs_manager.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class VerticalImageSlider;
class VerticalSongSlider;

class GuiManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;
  static constexpr float kUnlockedSeconds = 4;
  static constexpr float kScoreSeconds = 0.5f;

  static GuiManager* instance();

  static engine::StaticValue<bool> isPortadaShow;
  static engine::StaticValue<bool> isGameOverShow;
  static engine::StaticValue<bool> isPauseShow;
  static engine::StaticValue<bool> isPreloadShow;
  static engine::StaticValue<bool> isInfoShow;
  static engine::StaticValue<bool> isContinueShow;
  // The pointer is over the HUD sound button. A press on any button is kept from being a tap
  // by the event router, which claims it, so no tap reading consults this flag.
  static engine::StaticValue<bool> mouseOnSound;
  // The score was shared; the achievement is reported at the next start.
  static engine::StaticValue<bool> sharingIsCaring;

  Clip soundClick;
  Clip soundBuy;
  Clip soundNewBest;
  engine::Sprite effectsOnly;
  engine::Sprite soundOff;
  engine::Sprite song_icon;
  engine::Sprite skin_icon;

  // False until the start step ends.
  bool isReady = false;

  void OnButtonClick(const std::string& id);
  void OnButtonEnter(const std::string& id);
  void OnButtonExit(const std::string& id);
  void OnTextEndEdit(const std::string& /*id*/) {}
  void OnTextValueChange(const std::string& /*id*/) {}

  void ShowPreload(bool show);
  void ShowPortada(bool show);
  void ShowPause(bool show);
  void ShowInfo(bool show);
  void ShowGameOver(bool show);
  void ShowContinue(bool show, bool acept);
  void UpdateContinue();

  void UnlockSkin(int i, const SkinsManager::SkinDTO& o);
  void UnlockSong(int i, const SongsManager::SongDTO& o);
  void ShowUnlocked();
  void HideUnlocked();
  // Brings in the banner of the next unlock that waited for the one on show.
  void ShowNextUnlocked();
  void UpdateGameOverIcon();
  void OnNewBest();
  void GotoRate();
  void ShowFbLogin(bool show);

  void EvalSoundState();
  void EvalMuteState();
  void EvalTime();

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  static engine::StaticValue<engine::Ref<GuiManager>> _instance;
  static void SetActive(engine::GameObject* panel, bool active);
  void EvalHud();
  // The action of the button table; false for an identifier it does not know.
  bool RunAction(std::string_view id);
  bool RunTitleAction(std::string_view id);
  bool RunGameOverAction(std::string_view id);
  bool RunPanelAction(std::string_view id);
  bool RunContinueAction(std::string_view id);
  void Open(std::string_view url);
  void ToggleSound();
  void ReplayReset();
  void Share();
  void StopContinueCount();
  void TriggerPanel(engine::GameObject* panel, std::string_view trigger);
  void AnimateScore();
  // Esc closes the top panel or opens pause in play; so does a lost window focus in play.
  void HandleKeys();
  bool inPlay() const;

  engine::GameObject* portadaGUI = nullptr;
  engine::GameObject* gameOverGUI = nullptr;
  engine::GameObject* gameHUD = nullptr;
  engine::GameObject* pauseGUI = nullptr;
  engine::GameObject* preloadGUI = nullptr;
  engine::GameObject* infoGUI = nullptr;
  engine::GameObject* skinsGUI = nullptr;
  engine::GameObject* songsGUI = nullptr;
  engine::GameObject* unlockedHUD = nullptr;
  engine::GameObject* continueGUI = nullptr;
  VerticalImageSlider* skinsGUISlider = nullptr;
  VerticalSongSlider* songsGUISlider = nullptr;
  engine::GameObject* btnSongsMuteCheck = nullptr;
  engine::GameObject* btnHudSound = nullptr;
  // Held from creation: the button starts inactive, and a lookup by name sees active objects only.
  engine::GameObject* btnLoginFb = nullptr;
  // One unlock's banner: an unlock that comes while another is on show waits its turn.
  struct Unlocked {
    std::string title;
    engine::Sprite icon;
  };
  // Time for the banner to slide out before the next one slides in.
  static constexpr float kUnlockedGapSeconds = 0.4f;
  void Announce(Unlocked unlocked);
  void ShowBanner(const Unlocked& unlocked);
  std::deque<Unlocked> waitingUnlocks;
  bool bannerOnShow = false;

  engine::Text* panelUnlockedTitle = nullptr;
  engine::Image* panelUnlockedIcon = nullptr;
  engine::Text* txtBest = nullptr;
  engine::Text* txtScore = nullptr;
  engine::Image* gameoverHeroIcon = nullptr;
  engine::GameObject* btnContinueBuy = nullptr;
  engine::GameObject* btnContinueWatch = nullptr;
  engine::GameObject* btnContinueSpend = nullptr;
  engine::Text* txtContinueLives = nullptr;
};

}  // namespace game
