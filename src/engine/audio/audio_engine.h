#pragma once
// The audio subsystem as the runtime sees it: one mixer and the device it plays through.
// Register it as a scene service (sources find the mixer through it) and as a frame hook.
#include <memory>

#include "engine/audio/detail/audio_device.h"
#include "engine/audio/detail/mixer.h"
#include "engine/core/frame_hook.h"

namespace engine {

struct AudioOptions {
  int sampleRate = 48000;
  // A window run plays through the sound card; headless runs use the null device.
  bool useSoundCard = false;
  bool mute = false;
};

class AudioEngine : public FrameHook {
 public:
  explicit AudioEngine(const AudioOptions& options = {});
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;
  ~AudioEngine() override;

  Mixer& mixer() { return mixer_; }
  AudioDevice& device() { return *device_; }
  int outputSampleRate() const { return mixer_.sampleRate(); }
  // The run was started without sound (--mute).
  bool muted() const { return muted_; }

  // Audio runs on real time: the game's time scale never slows it.
  void OnFrameEnd(float realDelta) override { device_->Advance(realDelta); }

 private:
  Mixer mixer_;
  std::unique_ptr<AudioDevice> device_;
  bool muted_;
};

}  // namespace engine
