#pragma once

namespace engine {

// Live talks to the desktop; Record only notes what would have been sent, for tests and
// headless runs.
enum class PlatformMode { kLive, kRecord };

}  // namespace engine
