#include "engine/runtime/runtime.h"

#include <iostream>

#include "engine/platform/data_directory.h"
#include "engine/render/offscreen_backend.h"

namespace engine {

namespace {
constexpr const char* kSettingsFile = "settings";

// Without a data directory (already reported) progress lives in memory only.
std::string SettingsPath(const RuntimeOptions& options) {
  auto dir = DataDirectory::Resolve(options.dataDir);
  return dir ? dir->Join(kSettingsFile) : std::string();
}
}  // namespace

Runtime::Runtime(const RuntimeOptions& options)
    : options_(options),
      settings_(SettingsPath(options)),
      audio_(AudioOptions{48000, !options.headless, options.mute}) {
  scene_.random().Seed(options.seed);
  scene_.AddService(physics_);
  scene_.AddHook(physics_);
  scene_.AddService(tweens_);
  scene_.AddService(settings_);
  scene_.AddService(audio_);
  scene_.AddHook(audio_);
  scene_.AddHook(tweens_);
  scene_.AddService(renderer_);
  scene_.AddHook(renderer_);
  scene_.AddService(ui_);
  scene_.AddHook(ui_);
  if (options.headless) AttachOffscreen(options);
}

// Headless frames are drawn only when a picture is asked for, which keeps runs fast.
void Runtime::AttachOffscreen(const RuntimeOptions& options) {
  std::string error;
  auto backend = OffscreenBackend::Create(options.width, options.height, error);
  if (!backend) std::cerr << "quibbo: cannot make the offscreen picture: " << error << "\n";
  renderer_.SetBackend(std::move(backend));
  renderer_.setDrawEveryFrame(false);
}

// Objects go first: their destruction steps may still call the subsystems.
Runtime::~Runtime() {
  scene_.DestroyAll();
}

}  // namespace engine
