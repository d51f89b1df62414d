#include "engine/runtime/runtime.h"

#include "engine/platform/data_directory.h"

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
    : options_(options), settings_(SettingsPath(options)) {
  scene_.random().Seed(options.seed);
  scene_.AddService(tweens_);
  scene_.AddService(settings_);
  scene_.AddHook(tweens_);
}

// Objects go first: their destruction steps may still call the subsystems.
Runtime::~Runtime() {
  scene_.DestroyAll();
}

}  // namespace engine
