#pragma once
// The screen controller: shows and hides the scene's screen panels for the run controller. Its
// screen flags outlive the scene, so a restart comes back with the same screens.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/static_value.h"

namespace game {

class GuiManager : public engine::Component {
 public:
  static GuiManager* instance();

  static engine::StaticValue<bool> isPortadaShow;
  static engine::StaticValue<bool> isGameOverShow;
  static engine::StaticValue<bool> isPreloadShow;
  static engine::StaticValue<bool> isContinueShow;
  // The pointer is over the HUD sound button, so a screen tap there does not start a run.
  static engine::StaticValue<bool> mouseOnSound;

  // False until the start step ends.
  bool isReady = false;

  void ShowPreload(bool show);
  void ShowPortada(bool show);
  void ShowGameOver(bool show);
  void ShowContinue(bool show, bool acept);

  void OnCreate() override;
  void OnStart() override;

 private:
  static engine::StaticValue<engine::Ref<GuiManager>> _instance;
  static void SetActive(engine::GameObject* panel, bool active);
  void EvalHud();

  engine::GameObject* portadaGUI = nullptr;
  engine::GameObject* gameOverGUI = nullptr;
  engine::GameObject* gameHUD = nullptr;
  engine::GameObject* preloadGUI = nullptr;
  engine::GameObject* continueGUI = nullptr;
};

}  // namespace game
