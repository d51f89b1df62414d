/*
 * Builds the subsystems from the options, registers them with the scene as services and frame
 * hooks, and destroys the scene's objects before the subsystems go. A headless run also gets an
 * offscreen surface as the renderer's backend; a windowed one is given no backend here.
 */
#include "engine/runtime/runtime.h"

#include <chrono>
#include <iostream>

#include "engine/platform/data_directory.h"
#include "engine/render/sdl/surface_backend.h"

namespace engine {

namespace {
constexpr const char* kSettingsFile = "settings";

std::string Folder(const std::optional<DataDirectory>& dir) {
  return dir ? dir->path() : std::string();
}

// Dates scores and unlocks for the player's own record; nothing in play depends on it.
std::int64_t SecondsSince1970() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

PlatformMode ModeFor(const RuntimeOptions& options) {
  return options.headless ? PlatformMode::kRecord : PlatformMode::kLive;
}
}  // namespace

// Members are built in the order the class declares them, so the data directory is ready before
// the settings and services that take its path, and the audio engine before the track library,
// which asks it for the output sample rate.
Runtime::Runtime(const RuntimeOptions& options)
    : options_(options),
      data_dir_(DataDirectory::Resolve(options.dataDir)),
      settings_(data_dir_ ? data_dir_->Join(kSettingsFile) : std::string()),
      game_services_(GameServicesSetup{Folder(data_dir_), options.offline, &SecondsSince1970}),
      share_(ModeFor(options), Folder(data_dir_), links_, clipboard_),
      audio_(AudioOptions{48000, !options.headless, options.mute}),
      tracks_(LibraryOptions{options.musicFolder, audio_.outputSampleRate(), options.headless,
                             options.musicFolderNamed}) {
  scene_.random().Seed(options.seed);
  scene_.AddService(physics_);
  scene_.AddHook(physics_);
  scene_.AddService(tweens_);
  scene_.AddService(settings_);
  scene_.AddService(links_);
  scene_.AddService(clipboard_);
  scene_.AddService(game_services_);
  scene_.AddService(share_);
  // Registered only when the directory exists, so its users cannot count on finding it; the other
  // services are added either way.
  if (data_dir_) scene_.AddService(*data_dir_);
  scene_.AddService(audio_);
  scene_.AddService(tracks_);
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
  auto backend = SurfaceBackend::Create(options.width, options.height, error);
  // A failure is only reported: the run goes on, and the renderer is handed the null backend.
  if (!backend) std::cerr << "quibbo: cannot make the offscreen picture: " << error << "\n";
  renderer_.SetBackend(std::move(backend));
  renderer_.setDrawEveryFrame(false);
}

// Objects go first: their destruction steps may still call the subsystems.
Runtime::~Runtime() {
  // The physics, tweens, renderer and UI are declared after the scene and so are destroyed before
  // it; left to the scene's own destructor, the objects would go too late to call them.
  scene_.DestroyAll();
}

}  // namespace engine
