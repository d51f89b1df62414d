#include "game/assets/sounds/effect_recipe.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/voice.h"

namespace game {

EffectRecipe& EffectRecipe::Add(const EffectNote& note) {
  notes_.push_back(note);
  return *this;
}

std::shared_ptr<const engine::AudioClip> EffectRecipe::Render(std::string name) const {
  std::vector<float> samples;
  std::uint64_t seed = 1;
  for (const EffectNote& note : notes_) {
    engine::NoteParams params;
    params.frequency = note.frequency;
    params.gate = note.gate;
    params.velocity = note.velocity;
    params.seed = seed++;
    engine::Voice voice(note.instrument, params, kSampleRate);
    auto start = static_cast<std::size_t>(std::lround(note.delay * kSampleRate));
    std::size_t end = start + static_cast<std::size_t>(voice.length());
    if (samples.size() < 2 * end) samples.resize(2 * end, 0.0f);
    voice.Mix(samples.data() + 2 * start, static_cast<int>(voice.length()));
  }
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  if (peak > 0.0f) {
    for (float& s : samples) s *= kPeak / peak;
  }
  return engine::AudioClip::FromSamples(std::move(name), 2, kSampleRate, std::move(samples));
}

}  // namespace game
