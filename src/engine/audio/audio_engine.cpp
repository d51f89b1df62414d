/*
 * Chooses the mixer's output once, at construction: the sound card if it is wanted, not muted and
 * able to open, otherwise the null device.
 */
#include "engine/audio/audio_engine.h"

#include <cstdio>
#include <string>

#include "engine/audio/detail/null_audio_device.h"
#include "engine/audio/detail/sdl_audio_device.h"

namespace engine {

AudioEngine::AudioEngine(const AudioOptions& options)
    : mixer_(options.sampleRate), muted_(options.mute) {
  if (options.useSoundCard && options.mute) {
    std::fprintf(stderr, "quibbo: sound is off (--mute); playing silently.\n");
  } else if (options.useSoundCard) {
    std::string error;
    device_ = SdlAudioDevice::Open(mixer_, error);
    if (!device_) {
      std::fprintf(stderr, "quibbo: no audio device (%s); playing silently.\n", error.c_str());
    }
  }
  // Covers headless, muted and failed starts alike, so device_ is not null afterwards.
  if (!device_) device_ = std::make_unique<NullAudioDevice>(mixer_);
}

AudioEngine::~AudioEngine() = default;

}  // namespace engine
