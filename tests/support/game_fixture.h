#pragma once
// A scene fixture with the services game code expects: saved settings in a fresh temporary
// folder and the tween manager. Reopen the settings file to see what was made durable.

#include <memory>
#include <string>

#include "engine/platform/settings_store.h"
#include "engine/tween/tween_manager.h"
#include "support/scene_fixture.h"
#include "support/temp_folder.h"

namespace testing_support {

class GameFixture : public SceneFixture {
 protected:
  GameFixture() {
    scene.AddService(tweens);
    scene.AddHook(tweens);
  }
  ~GameFixture() override { scene.DestroyAll(); }

  std::string settingsPath() const { return folder_.Join("settings"); }
  // Opened on first use, so a test may write the file beforehand.
  engine::SettingsStore& store() {
    if (!store_) {
      store_ = std::make_unique<engine::SettingsStore>(settingsPath());
      scene.AddService(*store_);
    }
    return *store_;
  }
  // What a fresh launch would read.
  engine::SettingsStore Durable() const { return engine::SettingsStore(settingsPath()); }
  void BuildWithStore(std::function<void(engine::Scene&)> builder) {
    store();
    Build(std::move(builder));
  }

  engine::TweenManager tweens{scene.random()};

 private:
  TempFolder folder_;
  std::unique_ptr<engine::SettingsStore> store_;
};

}  // namespace testing_support
