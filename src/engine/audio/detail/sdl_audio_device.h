#pragma once
// The sound card through SDL2. The mix is made on the main thread and queued ahead, so sources
// are never touched from SDL's thread, and a slow frame plays from the queue instead of glitching.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/detail/audio_device.h"
#include "engine/audio/detail/mixer.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
 public:
  // Null, with the reason in `error`, when no audio device can be opened.
  static std::unique_ptr<SdlAudioDevice> Open(Mixer& mixer, std::string& error);
  ~SdlAudioDevice() override;

  // Tops the queue up to its target from the device's own consumption, whatever the game clock.
  void Advance(float realDeltaSeconds) override;
  bool isNull() const override { return false; }

 private:
  SdlAudioDevice(Mixer& mixer, SDL_AudioDeviceID device);

  Mixer& mixer_;
  SDL_AudioDeviceID device_;
  int target_frames_;
  std::vector<float> scratch_;
};

}  // namespace engine
