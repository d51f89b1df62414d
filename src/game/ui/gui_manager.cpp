#include "game/ui/gui_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_lookup.h"
#include "engine/core/scene.h"

namespace game {

engine::StaticValue<engine::Ref<GuiManager>> GuiManager::_instance{nullptr};
engine::StaticValue<bool> GuiManager::isPortadaShow{false};
engine::StaticValue<bool> GuiManager::isGameOverShow{false};
engine::StaticValue<bool> GuiManager::isPreloadShow{false};
engine::StaticValue<bool> GuiManager::isContinueShow{false};
engine::StaticValue<bool> GuiManager::mouseOnSound{false};

GuiManager* GuiManager::instance() {
  return engine::FindInstance(_instance);
}

// Find sees active objects only, so every panel is active when the scene loads.
void GuiManager::OnCreate() {
  portadaGUI = scene().Find("GUIPortada");
  gameOverGUI = scene().Find("GUIGameOver");
  gameHUD = scene().Find("HUDCanvas");
  preloadGUI = scene().Find("GUIPreload");
  continueGUI = scene().Find("GUIContinue");
}

void GuiManager::OnStart() {
  SetActive(gameHUD, !isPortadaShow);
  SetActive(portadaGUI, isPortadaShow);
  SetActive(preloadGUI, isPreloadShow);
  SetActive(gameOverGUI, isGameOverShow);
  SetActive(continueGUI, isContinueShow);
  isReady = true;
}

void GuiManager::SetActive(engine::GameObject* panel, bool active) {
  if (panel) panel->SetActive(active);
}

void GuiManager::EvalHud() {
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

void GuiManager::ShowGameOver(bool show) {
  isGameOverShow = show;
  if (!show) return;
  SetActive(gameOverGUI, true);
  SetActive(gameHUD, false);
}

void GuiManager::ShowContinue(bool show, bool /*acept*/) {
  isContinueShow = show;
  SetActive(continueGUI, show);
}

}  // namespace game
