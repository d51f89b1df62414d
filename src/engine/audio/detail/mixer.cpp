/*
 * Keeps a list of borrowed sources, has each add its sound to a cleared buffer, and limits the
 * sum.
 */
#include "engine/audio/detail/mixer.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Mixer::Mixer(int sampleRate) : sample_rate_(sampleRate), limiter_(sampleRate) {
  if (sampleRate <= 0) throw std::invalid_argument("Mixer: sample rate must be positive");
}

void Mixer::Add(SoundSource& source) {
  // A source listed twice would be advanced twice per mix.
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
    sources_.push_back(&source);
  }
}

void Mixer::Remove(SoundSource& source) {
  std::erase(sources_, &source);
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + kChannels * frames, 0.0f);
  for (SoundSource* source : sources_) source->MixInto(out, frames, sample_rate_);
  limiter_.Process(out, frames);
}

}  // namespace engine
