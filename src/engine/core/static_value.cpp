/*
 * Keeps one process-wide list of reset callbacks, run in the order they were added.
 */
#include "engine/core/static_value.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& Resets() {
  // Built on first use, so globals in other source files can register during static
  // initialization.
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void StaticValueRegistry::Add(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

void StaticValueRegistry::ResetAll() {
  for (auto& reset : Resets()) reset();
}

}  // namespace engine
