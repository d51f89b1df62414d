/*
 * Maps the screen flags onto the scene's panels and drives the score, continue and unlock
 * displays. OnCreate looks the objects up and OnStart brings them into line with the static flags.
 * After that, a screen's Show method sets its flag and then switches or messages its panel, while
 * EvalHud and EvalTime derive the HUD's visibility and the clock scale from the flags, so a flag
 * must be set before they run. Unlock banners follow their own chain of timed calls, one at a
 * time, with later ones waiting in a queue.
 */
#include "game/ui/gui_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/instance_lookup.h"
#include "engine/core/scene.h"
#include "engine/platform/link_opener.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/audio/sound_manager.h"
#include "game/flow/game_manager.h"
#include "game/services/game_center_manager.h"
#include "game/services/google_ads.h"
#include "game/ui/canvas_pos_transition.h"
#include "game/ui/gui_links.h"
#include "game/ui/vertical_image_slider.h"
#include "game/ui/vertical_song_slider.h"

namespace game {

engine::StaticValue<engine::Ref<GuiManager>> GuiManager::_instance{nullptr};
engine::StaticValue<bool> GuiManager::isPortadaShow{false};
engine::StaticValue<bool> GuiManager::isGameOverShow{false};
engine::StaticValue<bool> GuiManager::isPauseShow{false};
engine::StaticValue<bool> GuiManager::isPreloadShow{false};
engine::StaticValue<bool> GuiManager::isInfoShow{false};
engine::StaticValue<bool> GuiManager::isContinueShow{false};
engine::StaticValue<bool> GuiManager::mouseOnSound{false};
engine::StaticValue<bool> GuiManager::sharingIsCaring{false};

namespace {

// Passes null through, so a lookup that found no object simply yields no component.
template <class T>
T* ComponentOf(engine::GameObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

// Walks the direct children instead of asking the scene, which is how OnCreate reaches the login
// button that starts inactive. Deeper descendants are not searched.
engine::GameObject* ChildNamed(engine::GameObject* parent, std::string_view name) {
  if (!parent) return nullptr;
  for (engine::Transform* child : parent->transform().children()) {
    if (child->gameObject().name() == name) return &child->gameObject();
  }
  return nullptr;
}

}  // namespace

GuiManager* GuiManager::instance() {
  return engine::FindInstance(_instance);
}

// Find sees active objects only, so every panel is active when the scene loads.
void GuiManager::OnCreate() {
  engine::Scene& s = scene();
  portadaGUI = s.Find("GUIPortada");
  gameOverGUI = s.Find("GUIGameOver");
  gameHUD = s.Find("HUDCanvas");
  pauseGUI = s.Find("GUIPause");
  preloadGUI = s.Find("GUIPreload");
  infoGUI = s.Find("GUIInfo");
  skinsGUI = s.Find("GUISkins");
  songsGUI = s.Find("GUISongs");
  unlockedHUD = s.Find("HUDUnlocked");
  continueGUI = s.Find("GUIContinue");
  if (skinsGUI) skinsGUISlider = skinsGUI->GetComponentInChildren<VerticalImageSlider>(true);
  if (songsGUI) songsGUISlider = songsGUI->GetComponentInChildren<VerticalSongSlider>(true);
  btnSongsMuteCheck = s.Find("panel-songs-mute-check");
  btnHudSound = s.Find("btnHudSound");
  btnLoginFb = ChildNamed(portadaGUI, "btn-portada-login-fb");
  engine::GameObject* panelUnlocked = ChildNamed(unlockedHUD, "panel-unlocked");
  if (panelUnlocked) {
    panelUnlockedTitle = panelUnlocked->GetComponentInChildren<engine::Text>(true);
    engine::GameObject* icon = ChildNamed(panelUnlocked, "panel-unlocked-icon");
    if (icon) panelUnlockedIcon = icon->GetComponentInChildren<engine::Image>(true);
  }
  txtBest = ComponentOf<engine::Text>(s.Find("txtBest"));
  txtScore = ComponentOf<engine::Text>(s.Find("txtScore"));
  gameoverHeroIcon = ComponentOf<engine::Image>(s.Find("gameover-hero"));
  btnContinueBuy = s.Find("btn-continue-buy");
  btnContinueWatch = s.Find("btn-continue-watch");
  btnContinueSpend = s.Find("btn-continue-spend");
  txtContinueLives = ComponentOf<engine::Text>(s.Find("txt-continue-lives"));
}

void GuiManager::OnStart() {
  // Panels are switched off directly here, not by the "Hide" message, so none of them fades out
  // while the scene starts.
  SetActive(gameHUD, !isPortadaShow);
  SetActive(portadaGUI, isPortadaShow);
  SetActive(preloadGUI, isPreloadShow);
  SetActive(gameOverGUI, isGameOverShow);
  SetActive(pauseGUI, isPauseShow);
  SetActive(infoGUI, isInfoShow);
  SetActive(continueGUI, isContinueShow);
  EvalSoundState();
  EvalMuteState();
  if (skinsGUISlider) skinsGUISlider->SetSelected(SkinsManager::instance()->GetSelectedIndex());
  if (songsGUISlider) songsGUISlider->SetSelected(SongsManager::instance()->GetSelectedIndex());
  isReady = true;
  if (sharingIsCaring) {
    GameCenterManager::instance()->GC_ReportAchievementShare();
    // Cleared so that later scene starts do not report the same share again.
    sharingIsCaring = false;
  }
}

void GuiManager::SetActive(engine::GameObject* panel, bool active) {
  if (panel) panel->SetActive(active);
}

void GuiManager::EvalHud() {
  // The pause, info and continue flags play no part, so those panels open with the HUD left as it
  // was.
  SetActive(gameHUD, !isPortadaShow && !isPreloadShow && !isGameOverShow);
}

void GuiManager::ShowPreload(bool show) {
  isPreloadShow = show;
  SetActive(preloadGUI, show);
  EvalHud();
}

void GuiManager::ShowPortada(bool show) {
  isPortadaShow = show;
  SetActive(portadaGUI, show);
  EvalHud();
}

void GuiManager::ShowPause(bool show) {
  isPauseShow = show;
  if (show) {
    SetActive(pauseGUI, true);
  } else {
    // A message instead of SetActive(false) lets the panel fade out first; CanvasTransition
    // deactivates it once the fade ends.
    if (pauseGUI) pauseGUI->SendMessage("Hide");
    mouseOnSound = false;
  }
  EvalTime();
}

void GuiManager::ShowInfo(bool show) {
  isInfoShow = show;
  if (show) {
    SetActive(infoGUI, true);
  } else if (infoGUI) {
    infoGUI->SendMessage("Hide");
  }
}

// Closing with `acept` lets the panel fade out through "Hide", while closing without it switches
// the panel off at once. Showing an inactive panel enables it, which also restarts the countdown
// of the ContinueBar inside it.
void GuiManager::ShowContinue(bool show, bool acept) {
  isContinueShow = show;
  if (show) {
    SetActive(continueGUI, true);
    UpdateContinue();
  } else if (acept) {
    if (continueGUI) continueGUI->SendMessage("Hide");
  } else {
    SetActive(continueGUI, false);
  }
}

// With at least one life the panel offers only to spend it; with none it offers buying or watching
// instead, and watching is clickable only if GoogleAds reports CanReward. With 2 lives the text
// reads "2" and the spend button is the only one of the three left on.
void GuiManager::UpdateContinue() {
  int lives = GameManager::instance()->GetLives();
  if (txtContinueLives) txtContinueLives->text = std::to_string(lives);
  bool none = lives <= 0;
  SetActive(btnContinueSpend, !none);
  SetActive(btnContinueBuy, none);
  SetActive(btnContinueWatch, none);
  if (none) {
    if (auto* watch = ComponentOf<engine::Button>(btnContinueWatch)) {
      watch->interactable = GoogleAds::instance()->CanReward();
    }
  }
}

void GuiManager::EvalTime() {
  // The scale follows the pause flag alone. Panel fades still run at scale 0 because they use
  // unscaled time.
  scene().clock().setTimeScale(isPauseShow ? 0 : 1);
}

// Hiding lowers the flag and removes the ad banner but leaves the panel active; it goes when
// OnStart applies the flags in the restarted scene.
void GuiManager::ShowGameOver(bool show) {
  isGameOverShow = show;
  if (show) {
    SetActive(gameOverGUI, true);
    SetActive(gameHUD, false);
    GoogleAds::instance()->ShowBanner();
    AnimateScore();
    UpdateGameOverIcon();
  } else {
    GoogleAds::instance()->HideBanner();
  }
  EvalTime();
}

// A new best reveals "NEW BEST!" only when the score has finished counting in.
void GuiManager::AnimateScore() {
  GameManager* game = GameManager::instance();
  if (!txtScore || !txtBest) return;
  engine::Text* score = txtScore;
  engine::Tween tween = scene().Service<engine::TweenManager>().ScrambleText(
      score, [score](const std::string& text) { score->text = text; }, std::to_string(game->score),
      kScoreSeconds);
  // On a new best the line stays blank during the 0.5 s scramble and OnNewBest fills it
  // afterwards. Otherwise the standing record appears at once, such as "BEST: 120".
  if (game->isnewscore) {
    txtBest->text.clear();
    tween.OnComplete([this] { OnNewBest(); });
  } else {
    txtBest->text = "BEST: " + std::to_string(game->best);
  }
}

void GuiManager::OnNewBest() {
  if (txtBest) txtBest->text = "NEW BEST!";
  SoundManager::instance()->PlaySingle(soundNewBest);
}

void GuiManager::UpdateGameOverIcon() {
  if (gameoverHeroIcon)
    gameoverHeroIcon->sprite = SkinsManager::instance()->GetSelectedSkin().game_skin;
}

void GuiManager::UnlockSkin(int i, const SkinsManager::SkinDTO& o) {
  if (skinsGUISlider) skinsGUISlider->UpdateSkin(i, o);
  Announce({"New Hero!", skin_icon});
}

void GuiManager::UnlockSong(int i, const SongsManager::SongDTO& o) {
  if (songsGUISlider) songsGUISlider->UpdateSong(i, o);
  Announce({o.title, song_icon});
}

// A second unlock used to overwrite the banner on show and vanish with it; it now waits.
void GuiManager::Announce(Unlocked unlocked) {
  if (bannerOnShow) {
    waitingUnlocks.push_back(std::move(unlocked));
    return;
  }
  ShowBanner(unlocked);
}

// bannerOnShow stays true through the slide-out and the gap, until HideUnlocked finds the queue
// empty. An unlock that arrives during the gap therefore joins the queue and cannot overtake the
// ones already waiting.
void GuiManager::ShowBanner(const Unlocked& unlocked) {
  bannerOnShow = true;
  ShowUnlocked();
  if (panelUnlockedTitle) panelUnlockedTitle->text = unlocked.title;
  if (panelUnlockedIcon) panelUnlockedIcon->sprite = unlocked.icon;
}

void GuiManager::ShowUnlocked() {
  if (auto* slide = ComponentOf<CanvasPosTransition>(unlockedHUD)) slide->Show();
  Invoke("HideUnlocked", kUnlockedSeconds, [this] { HideUnlocked(); });
}

// For two unlocks at time 0, the first banner leaves at 4 s, the second enters at 4.4 s and leaves
// at 8.4 s. The 0.4 s gap outlasts the 0.3 s slide, so the text is not swapped on a banner still
// in view.
void GuiManager::HideUnlocked() {
  if (auto* slide = ComponentOf<CanvasPosTransition>(unlockedHUD)) slide->Hide();
  if (waitingUnlocks.empty()) {
    bannerOnShow = false;
    return;
  }
  Invoke("ShowNextUnlocked", kUnlockedGapSeconds, [this] { ShowNextUnlocked(); });
}

// front() needs a non-empty queue: HideUnlocked schedules this call only after checking that, and
// no other method takes items out.
void GuiManager::ShowNextUnlocked() {
  Unlocked next = std::move(waitingUnlocks.front());
  waitingUnlocks.pop_front();
  ShowBanner(next);
}

void GuiManager::GotoRate() {
  Open(std::string(GuiLinks::kRatePrefix).append(GuiLinks::kPackage));
}

void GuiManager::Open(std::string_view url) {
  if (auto* links = scene().TryService<engine::LinkOpener>()) links->Open(url);
}

void GuiManager::ShowFbLogin(bool show) {
  SetActive(btnLoginFb, show);
}

void GuiManager::EvalSoundState() {
  auto* image = ComponentOf<engine::Image>(btnHudSound);
  SoundManager* sound = SoundManager::instance();
  if (!image || !sound) return;
  // The button shows its state through overrideSprite alone, so Full only has to clear it.
  switch (sound->soundState) {
    case SoundManager::SoundState::Full:
      image->overrideSprite = {};
      break;
    case SoundManager::SoundState::EffectsOnly:
      image->overrideSprite = effectsOnly;
      break;
    case SoundManager::SoundState::Silence:
      image->overrideSprite = soundOff;
      break;
  }
}

void GuiManager::EvalMuteState() {
  if (SoundManager* sound = SoundManager::instance()) {
    SetActive(btnSongsMuteCheck, sound->isMusicMute());
  }
}

void GuiManager::OnButtonEnter(const std::string& id) {
  if (id == "btnHudSound") mouseOnSound = true;
}

void GuiManager::OnButtonExit(const std::string& id) {
  if (id == "btnHudSound") mouseOnSound = false;
}

}  // namespace game
