// The button table of the screen controller, and the keys that stand in for its buttons.
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/ui/animator.h"
#include "game/audio/sound_manager.h"
#include "game/flow/game_manager.h"
#include "game/services/facebook_manager.h"
#include "game/services/game_center_manager.h"
#include "game/services/google_ads.h"
#include "game/services/leaderboard_panel.h"
#include "game/services/native_share.h"
#include "game/ui/continue_bar.h"
#include "game/ui/gui_links.h"
#include "game/ui/gui_manager.h"
#include "game/ui/vertical_image_slider.h"
#include "game/ui/vertical_song_slider.h"
#include "game/world/block_chunk.h"

namespace game {

// Serves real presses, the Escape key and the continue bar's timeout alike. While isBusy is set
// the whole press is dropped, sound included. The result of RunAction is not used, so an id that
// no table knows still makes a sound.
void GuiManager::OnButtonClick(const std::string& id) {
  if (GoogleAds::instance()->isBusy) return;
  RunAction(id);
  SoundManager::instance()->PlaySingle(id == "btnShopBuy" ? soundBuy : soundClick);
}

// The chain stops at the first table that claims the id, so an id repeated in a later table would
// never run there.
bool GuiManager::RunAction(std::string_view id) {
  return RunTitleAction(id) || RunGameOverAction(id) || RunPanelAction(id) || RunContinueAction(id);
}

bool GuiManager::RunTitleAction(std::string_view id) {
  if (id == "btnPortadaPlay") {
    BlockChunk::T_FIRST_TIME = 1;
    GameManager::instance()->GameRestart();
  } else if (id == "btnPortadaRank") {
    GameCenterManager::instance()->GC_ShowLeaderboard();
  } else if (id == "btnPortadaRate") {
    GotoRate();
  } else if (id == "btnPortadaSound" || id == "btnHudSound") {
    ToggleSound();
  } else if (id == "btn-portada-info") {
    ShowInfo(true);
  } else if (id == "btn-portada-fb") {
    Open(GuiLinks::kFacebookUrl);
  } else if (id == "btn-portada-tw") {
    Open(GuiLinks::kTwitterUrl);
  } else if (id == "btn-portada-android") {
    Open(GuiLinks::kGoogleplayUrl);
  } else if (id == "btn-portada-ios") {
    Open(GuiLinks::kAppstoreUrl);
  } else if (id == "btn-portada-login-fb") {
    FacebookManager::instance()->Login();
  } else if (id == "btn-info-close") {
    ShowInfo(false);
  } else if (id == "btn-vantrel-link") {
    Open(GuiLinks::kVantrelUrl);
  } else if (id == "btn-vantrel-terms") {
    Open(GuiLinks::kTermsUrl);
  } else {
    return false;
  }
  return true;
}

bool GuiManager::RunGameOverAction(std::string_view id) {
  if (id == "btnHudPause") {
    ShowPause(true);
  } else if (id == "btnPauseResume") {
    ShowPause(false);
  } else if (id == "btnPauseReplay") {
    // Closing pause first sets the clock back to scale 1 and clears the flag, which would
    // otherwise outlive the restart and bring the pause panel back.
    ShowPause(false);
    ReplayReset();
  } else if (id == "btn-go-retry") {
    // The flag must fall before the restart, or OnStart would put the game-over panel up again.
    ShowGameOver(false);
    ReplayReset();
  } else if (id == "btn-go-share") {
    Share();
  } else if (id == "btn-go-rank") {
    GameCenterManager::instance()->GC_ShowLeaderboard();
  } else if (id == "btn-go-rate") {
    GotoRate();
  } else if (id == "btn-go-fb") {
    Open(GuiLinks::kFacebookUrl);
  } else if (id == "btn-go-tw") {
    Open(GuiLinks::kTwitterUrl);
  } else if (id == "btn-go-android") {
    Open(GuiLinks::kGoogleplayUrl);
  } else if (id == "btn-go-ios") {
    Open(GuiLinks::kAppstoreUrl);
  } else {
    return false;
  }
  return true;
}

bool GuiManager::RunPanelAction(std::string_view id) {
  if (id == "btn-go-skins") {
    TriggerPanel(skinsGUI, "showing");
  } else if (id == "btn-go-songs") {
    TriggerPanel(songsGUI, "showing");
  } else if (id == "btn-panel-skins-close") {
    TriggerPanel(skinsGUI, "hiding");
    SkinsManager::instance()->SetSelectedIndex(skinsGUISlider->GetSelected());
    // Reads the selected skin back from SkinsManager, so it has to follow SetSelectedIndex.
    UpdateGameOverIcon();
  } else if (id == "btn-panel-songs-close") {
    TriggerPanel(songsGUI, "hiding");
    songsGUISlider->StopFixing();
    SongsManager::instance()->SetSelectedIndex(songsGUISlider->GetSelected());
  } else if (id == "btn-panel-songs-mute") {
    SoundManager* sound = SoundManager::instance();
    sound->MuteMusic(!sound->isMusicMute());
    EvalMuteState();
  } else {
    return false;
  }
  return true;
}

// Each choice stops the countdown first, so the bar cannot run out and send "btn-continue-close"
// while that choice is being carried out. When the close comes from the bar itself, counting is
// already off and the stop changes nothing.
bool GuiManager::RunContinueAction(std::string_view id) {
  if (id == "btn-continue-spend") {
    StopContinueCount();
    GameManager::instance()->Continue(true);
  } else if (id == "btn-continue-watch") {
    StopContinueCount();
    GoogleAds::instance()->ShowReward();
  } else if (id == "btn-continue-buy") {
    StopContinueCount();
  } else if (id == "btn-continue-close") {
    StopContinueCount();
    GameManager::instance()->Continue(false);
  } else {
    return false;
  }
  return true;
}

void GuiManager::ToggleSound() {
  SoundManager::instance()->ToogleState();
  EvalSoundState();
}

// The BlockChunk values are static and would carry over from the last run, so they are set before
// GameRestart.
void GuiManager::ReplayReset() {
  BlockChunk::T_FIRST_TIME = 1;
  BlockChunk::COUNT = 0;
  BlockChunk::LEVEL = 2;
  GameManager::instance()->GameRestart();
}

void GuiManager::Share() {
  sharingIsCaring = true;
  FacebookManager* facebook = FacebookManager::instance();
  // Facebook comes first when it can be used and gets the bare score; otherwise the native share
  // sends a screenshot with the text and link.
  if (facebook && facebook->CanUse()) {
    facebook->Share(GameManager::instance()->score);
  } else if (NativeShare* share = NativeShare::instance()) {
    share->ShareScreenshotWithText(
        std::string(GuiLinks::kShareText).append(GuiLinks::kFacebookUrl));
  }
}

void GuiManager::StopContinueCount() {
  if (!continueGUI) return;
  if (auto* bar = continueGUI->GetComponentInChildren<ContinueBar>(true)) bar->StopCount();
}

// The skins and songs panels open and close through animator triggers, not SetActive. A null panel
// or one without an Animator is ignored.
void GuiManager::TriggerPanel(engine::GameObject* panel, std::string_view trigger) {
  if (auto* animator = panel ? panel->GetComponent<engine::Animator>() : nullptr) {
    animator->SetTrigger(trigger);
  }
}

// The HUD test also covers the title and preload screens, since EvalHud turns the HUD off for
// both.
bool GuiManager::inPlay() const {
  return gameHUD && gameHUD->activeSelf() && !isPauseShow && !isGameOverShow && !isContinueShow &&
         !isInfoShow;
}

void GuiManager::OnFrame() {
  HandleKeys();
}

void GuiManager::HandleKeys() {
  const engine::Input& input = scene().input();
  // The player looked away: pause quietly, with no button pressed and so no click.
  if (input.FocusLostThisFrame() && inPlay()) {
    ShowPause(true);
    // Without this return, an Escape pressed in the same frame would find isPauseShow set and
    // resume at once.
    return;
  }
  if (!input.KeyPressedThisFrame(engine::Key::Escape)) return;
  // Topmost first: the leaderboard opens over every screen, the pickers over the game over.
  LeaderboardPanel* board = scene().FindObjectOfType<LeaderboardPanel>();
  if (board && board->isShown()) {
    // The leaderboard is hidden directly because the button table has no entry for it. The
    // branches below go through OnButtonClick, so Escape gets the same busy check and click sound
    // as a press.
    board->Hide();
  } else if (skinsGUISlider && skinsGUISlider->gameObject().activeInHierarchy()) {
    OnButtonClick("btn-panel-skins-close");
  } else if (songsGUISlider && songsGUISlider->gameObject().activeInHierarchy()) {
    OnButtonClick("btn-panel-songs-close");
  } else if (isInfoShow) {
    OnButtonClick("btn-info-close");
  } else if (isPauseShow) {
    OnButtonClick("btnPauseResume");
  } else if (isContinueShow) {
    OnButtonClick("btn-continue-close");
  } else if (inPlay()) {
    // Needs the HUD on: on the title or game-over screen with nothing else open, Escape does
    // nothing.
    OnButtonClick("btnHudPause");
  }
}

}  // namespace game
