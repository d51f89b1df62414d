#pragma once
// Wall time spent in each phase of the frame loop, summed over every frame since the last reset.
// Only measured, never read by the game: it cannot change a run.
#include <array>
#include <chrono>
#include <cstddef>

namespace engine {

class FrameProfile {
 public:
  using Clock = std::chrono::steady_clock;

  enum Phase : std::size_t {
    kPhysics,     // component physics steps, the simulation and its contacts
    kFrameSteps,  // start, frame and after-frame steps, delayed calls and routines
    kInput,       // the interface's pointer routing
    kTweens,
    kDraw,
    kCleanup,  // destruction and scene loads
    kAudio,    // the frame-end hooks: the audio engine mixes the frame's samples
    kPhaseCount
  };
  static const char* Name(Phase phase);

  // Starts a frame; each Lap charges the time since the previous mark to `phase`.
  void BeginFrame() {
    mark_ = Clock::now();
    ++frames_;
  }
  void Lap(Phase phase) {
    Clock::time_point now = Clock::now();
    total_[phase] += now - mark_;
    mark_ = now;
  }

  long frames() const { return frames_; }
  Clock::duration total(Phase phase) const { return total_[phase]; }
  void Reset() { *this = FrameProfile(); }

 private:
  std::array<Clock::duration, kPhaseCount> total_{};
  Clock::time_point mark_;
  long frames_ = 0;
};

}  // namespace engine
