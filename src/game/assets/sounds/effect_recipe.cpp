/*
 * Sums a list of notes into one interleaved stereo buffer, then scales the whole buffer once and
 * hands it over as a clip. Both renderers start from the same mix and differ only in how they
 * choose the gain.
 */
#include "game/assets/sounds/effect_recipe.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/voice.h"

namespace game {

EffectRecipe& EffectRecipe::Add(const EffectNote& note) {
  notes_.push_back(note);
  return *this;
}

std::vector<float> EffectRecipe::Mix() const {
  std::vector<float> samples;
  // Seeds count up from 1 on every call, so notes differ from each other while a recipe always
  // gets the same seeds.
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
    // Growing comes before the data pointer is taken, since a resize can move the buffer. A note
    // delayed by 0.06 s starts at frame 2880, which is index 5760.
    if (samples.size() < 2 * end) samples.resize(2 * end, 0.0f);
    voice.Mix(samples.data() + 2 * start, static_cast<int>(voice.length()));
  }
  return samples;
}

float EffectRecipe::Loudness(const std::vector<float>& stereo) {
  std::size_t window = 2 * kLoudnessWindow;
  double loudest = 0.0;
  for (std::size_t start = 0; start < stereo.size(); start += window) {
    std::size_t end = std::min(stereo.size(), start + window);
    double sum = 0.0;
    for (std::size_t i = start; i < end; ++i) sum += static_cast<double>(stereo[i]) * stereo[i];
    // A short last window is still divided by the full 1920 samples, as if padded with silence.
    // Empty input gives 0.
    loudest = std::max(loudest, sum / static_cast<double>(window));
  }
  return static_cast<float>(std::sqrt(loudest));
}

std::shared_ptr<const engine::AudioClip> EffectRecipe::Render(std::string name) const {
  std::vector<float> samples = Mix();
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  if (peak > 0.0f) {
    for (float& s : samples) s *= kPeak / peak;
  }
  return engine::AudioClip::FromSamples(std::move(name), 2, kSampleRate, std::move(samples));
}

std::shared_ptr<const engine::AudioClip> EffectRecipe::RenderForPlay(std::string name) const {
  std::vector<float> samples = Mix();
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  float loudness = Loudness(samples);
  if (peak > 0.0f) {
    // The smaller gain wins: with peak 0.5 and loudness 0.1 the choices are 2.24 and 1.2, so the
    // clip ends at peak 0.6 and loudness 0.12. The check for a silent mix keeps both divisions
    // away from zero.
    float gain = std::min(kPlayLoudness / loudness, kPlayPeakCap / peak);
    for (float& s : samples) s *= gain;
  }
  return engine::AudioClip::FromSamples(std::move(name), 2, kSampleRate, std::move(samples));
}

}  // namespace game
