/*
 * Opens an SDL device in queue mode and keeps about 80 ms of mix waiting in it. Open undoes its
 * own setup on failure; Advance, called once per frame, mixes only what the card has used up.
 */
#include "engine/audio/detail/sdl_audio_device.h"

namespace engine {

namespace {
// Queued ahead of the card: covers a frame that takes up to this long.
constexpr double kQueueSeconds = 0.08;
constexpr int kFrameBytes = static_cast<int>(sizeof(float)) * Mixer::kChannels;
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(Mixer& mixer, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = mixer.sampleRate();
  want.format = AUDIO_F32SYS;
  want.channels = Mixer::kChannels;
  want.samples = 1024;
  SDL_AudioSpec have{};
  // With no changes allowed, SDL converts from the wanted format itself, so have needs no check.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(mixer, device));
}

SdlAudioDevice::SdlAudioDevice(Mixer& mixer, SDL_AudioDeviceID device)
    : mixer_(mixer),
      device_(device),
      target_frames_(static_cast<int>(kQueueSeconds * mixer.sampleRate())) {}

SdlAudioDevice::~SdlAudioDevice() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Advance(float /*realDeltaSeconds*/) {
  int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / kFrameBytes;
  // At 48000 Hz the target is 3840 frames; with 3040 still queued, 800 are mixed.
  int frames = target_frames_ - queued;
  if (frames <= 0) return;
  scratch_.resize(static_cast<std::size_t>(frames) * Mixer::kChannels);
  mixer_.Mix(scratch_.data(), frames);
  SDL_QueueAudio(device_, scratch_.data(), static_cast<Uint32>(frames) * kFrameBytes);
}

}  // namespace engine
