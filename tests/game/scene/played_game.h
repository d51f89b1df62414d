#pragma once
// The whole game scene in a headless runtime, played as a player would: buttons are clicked
// where they are drawn (through the event router), taps are keys, the window can change size.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/bot/button_locator.h"
#include "engine/core/static_value.h"
#include "engine/render/sdl/surface_backend.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/ui_system.h"
#include "game/balls/hero.h"
#include "game/balls/hero_manager.h"
#include "game/flow/game_manager.h"
#include "game/scene/game_scene.h"
#include "game/ui/gui_manager.h"
#include "support/temp_folder.h"

class PlayedGame : public ::testing::Test {
 protected:
  static constexpr float kDelta = 1.0f / 60;
  // Frames for a screen to slide or fade in and settle before its buttons are pressed.
  static constexpr int kSettle = 40;

  PlayedGame() { engine::StaticValueRegistry::ResetAll(); }
  ~PlayedGame() override {
    locator_.reset();
    runtime_.reset();
    engine::StaticValueRegistry::ResetAll();
  }

  void Launch(int width = 960, int height = 640) {
    engine::RuntimeOptions options;
    options.dataDir = data_.path();
    options.mute = true;
    options.width = width;
    options.height = height;
    runtime_.emplace(options);
    scene().SetBuilder(game::GameScene::Build);
    scene().Load();
    locator_.emplace(scene(), scene().Service<engine::UiSystem>());
    for (int i = 0; i < 600 && !game::GuiManager::isPortadaShow; ++i) Frame();
    ASSERT_TRUE(game::GuiManager::isPortadaShow);
    Frames(kSettle);
  }
  // Title, play: the run is armed and waits for its first tap.
  void Arm(int width = 960, int height = 640) {
    Launch(width, height);
    ASSERT_TRUE(Press("btnPortadaPlay"));
    Frames(kSettle);
    ASSERT_TRUE(run()->flagEnabled);
    ASSERT_FALSE(run()->flagReady);
  }

  engine::Scene& scene() { return runtime_->scene(); }
  engine::Runtime& runtime() { return *runtime_; }
  static game::GameManager* run() { return game::GameManager::instance(); }

  void Frame() {
    scene().input().BeginFrame();
    scene().RunFrame(kDelta);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Key(engine::Key key) {
    scene().input().BeginFrame();
    scene().input().KeyPress(key);
    scene().input().KeyRelease(key);
    scene().RunFrame(kDelta);
  }
  // Clicks the button where it is drawn, press and release in one frame as a quick click
  // comes; false when nothing pressable of that name is there.
  bool Press(const std::string& name) {
    std::optional<std::pair<int, int>> at = locator_->Find(name);
    if (!at) return false;
    ClickPixel({static_cast<float>(at->first), static_cast<float>(at->second)});
    return true;
  }
  void ClickPixel(engine::Vec2 pixel) {
    scene().input().BeginFrame();
    scene().input().PointerPress(pixel);
    scene().input().PointerRelease(pixel);
    scene().RunFrame(kDelta);
  }
  bool Pressable(const std::string& name) const { return locator_->Find(name).has_value(); }
  std::optional<std::pair<int, int>> Locate(const std::string& name) const {
    return locator_->Find(name);
  }
  // Whether any ball took a jump from this frame's input.
  static bool AnyBallJumps() {
    for (const game::Hero* ball : game::HeroManager::instance()->heroes()) {
      if (ball->jump) return true;
    }
    return false;
  }
  // The output picture takes a new size, as a window resize or a fullscreen toggle gives it.
  void Resize(int width, int height) {
    std::string error;
    auto backend = engine::SurfaceBackend::Create(width, height, error);
    ASSERT_TRUE(backend) << error;
    runtime().renderer().SetBackend(std::move(backend));
  }

 private:
  TempFolder data_;
  std::optional<engine::Runtime> runtime_;
  std::optional<app::ButtonLocator> locator_;
};
