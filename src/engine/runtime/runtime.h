#pragma once
// The engine assembled: the scene with every subsystem registered as a service and frame hook.
// Headless runs and windowed runs build the same runtime; only the backends differ.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/audio/audio_engine.h"
#include "engine/audio/track/track_library.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/game_services_client.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/share_bridge.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_system.h"

namespace engine {

struct RuntimeOptions {
  bool headless = true;
  std::uint64_t seed = 1;
  // Empty: $QUIBBO_DATA_DIR, else the per-user folder.
  std::string dataDir;
  // Output size of the headless offscreen picture.
  int width = 960;
  int height = 640;
  // No sound at all: the null device, even in a window.
  bool mute = false;
  // Game-services sign-in fails, so the game's failure path can be played.
  bool offline = false;
  // The folder of the player's own tracks; empty: none are listed.
  std::string musicFolder;
  // The player named the folder (a missing one is then reported).
  bool musicFolderNamed = false;
};

class Runtime {
 public:
  explicit Runtime(const RuntimeOptions& options);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  Scene& scene() { return scene_; }
  const RuntimeOptions& options() const { return options_; }
  Renderer& renderer() { return renderer_; }

 private:
  void AttachOffscreen(const RuntimeOptions& options);

  RuntimeOptions options_;
  // None when it could not be made (already reported): everything then lives in memory.
  std::optional<DataDirectory> data_dir_;
  // Saved progress, kept in the data directory; it outlives the scene's objects.
  SettingsStore settings_;
  // Headless runs only note the links and texts they would hand to the desktop.
  LinkOpener links_{options_.headless ? PlatformMode::kRecord : PlatformMode::kLive};
  Clipboard clipboard_{options_.headless ? PlatformMode::kRecord : PlatformMode::kLive};
  GameServicesClient game_services_;
  ShareBridge share_;
  AudioEngine audio_;
  TrackLibrary tracks_;
  Scene scene_;
  PhysicsWorld physics_{scene_};
  TweenManager tweens_{scene_.random()};
  Renderer renderer_{scene_};
  UiSystem ui_{scene_, renderer_};
};

}  // namespace engine
