#pragma once
// Every screen of the game, each shown by the screen controller after the one before it (and
// closing that one where they would stack), as the screen tests visit them.
#include <functional>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/collections/skins_manager.h"
#include "game/flow/game_manager.h"
#include "game/ui/gui_manager.h"

// Runs the scene as a player's frames at 60 Hz, so tweens and layouts settle between stops.
inline void RunFrames(engine::Runtime& runtime, int count) {
  for (int i = 0; i < count; ++i) {
    runtime.scene().input().BeginFrame();
    runtime.scene().RunFrame(1.0f / 60);
  }
}

struct ScreenStop {
  const char* name;
  std::function<void(game::GuiManager&)> show;
};

inline std::vector<ScreenStop> ScreenTour() {
  return {
      {"preload", [](game::GuiManager& g) { g.ShowPreload(true); }},
      {"title", [](game::GuiManager& g) { g.ShowPreload(false), g.ShowPortada(true); }},
      {"info", [](game::GuiManager& g) { g.ShowInfo(true); }},
      {"hud", [](game::GuiManager& g) { g.ShowInfo(false), g.ShowPortada(false); }},
      {"banner",
       [](game::GuiManager& g) { g.UnlockSkin(1, game::SkinsManager::instance()->skins[1]); }},
      {"pause", [](game::GuiManager& g) { g.ShowPause(true); }},
      {"continue", [](game::GuiManager& g) { g.ShowPause(false), g.ShowContinue(true, false); }},
      {"gameover",
       [](game::GuiManager& g) {
         g.ShowContinue(false, false);
         g.HideUnlocked();
         game::GameManager::instance()->score = 42;
         game::GameManager::instance()->best = 57;
         game::GameManager::instance()->isnewscore = false;
         g.ShowGameOver(true);
       }},
      {"skins", [](game::GuiManager& g) { g.OnButtonClick("btn-go-skins"); }},
      {"songs",
       [](game::GuiManager& g) {
         g.OnButtonClick("btn-panel-skins-close");
         g.OnButtonClick("btn-go-songs");
       }},
  };
}
