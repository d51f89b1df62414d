#include "engine/runtime/runtime.h"

namespace engine {

Runtime::Runtime(const RuntimeOptions& options) : options_(options) {
  scene_.random().Seed(options.seed);
  scene_.AddService(tweens_);
  scene_.AddHook(tweens_);
}

// Objects go first: their destruction steps may still call the subsystems.
Runtime::~Runtime() {
  scene_.DestroyAll();
}

}  // namespace engine
