/*
 * Builds clips in two forms behind one interface: samples held in data_, or a generator that makes
 * them on demand. Both factories go through the private constructor, which checks the format, and
 * OpenStream picks the form by whether generator_ is set.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>

#include "engine/audio/detail/pcm_stream.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::int64_t frames)
    : name_(std::move(name)), channels_(channels), sample_rate_(sampleRate), frames_(frames) {
  if (channels < 1 || channels > 2) throw std::invalid_argument("AudioClip: 1 or 2 channels");
  if (sampleRate <= 0) throw std::invalid_argument("AudioClip: sample rate must be positive");
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int channels,
                                                        int sampleRate,
                                                        std::vector<float> samples) {
  auto frames = static_cast<std::int64_t>(samples.size()) / channels;
  std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), channels, sampleRate, frames));
  // Five samples in stereo would be two frames and one left over, so the clip is refused.
  if (samples.size() % channels != 0) {
    throw std::invalid_argument("AudioClip: sample count is not a whole number of frames");
  }
  clip->data_ = std::move(samples);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Streamed(
    std::string name, int channels, int sampleRate, std::int64_t frames,
    std::shared_ptr<const ClipGenerator> generator) {
  std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), channels, sampleRate, frames));
  clip->generator_ = std::move(generator);
  return clip;
}

std::unique_ptr<ClipStream> AudioClip::OpenStream() const {
  if (generator_) return generator_->OpenStream();
  // The stream only views data_, so the clip has to outlive it.
  return std::make_unique<PcmStream>(data_, channels_);
}

}  // namespace engine
