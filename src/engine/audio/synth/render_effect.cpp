/*
 * Renders one note from start to end into a stereo clip, using a voice that lives only for the
 * call.
 */
#include "engine/audio/synth/render_effect.h"

#include <vector>

namespace engine {

std::shared_ptr<const AudioClip> RenderEffect(std::string name, const Instrument& instrument,
                                              const NoteParams& note, int sampleRate) {
  Voice voice(instrument, note, sampleRate);
  // Two floats per frame, zeroed because Mix adds to the buffer.
  std::vector<float> samples(2 * static_cast<std::size_t>(voice.length()), 0.0f);
  voice.Mix(samples.data(), static_cast<int>(voice.length()));
  return AudioClip::FromSamples(std::move(name), 2, sampleRate, std::move(samples));
}

}  // namespace engine
