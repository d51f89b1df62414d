#pragma once
// A short effect as a few synthesiser notes at offsets, rendered once into a PCM clip whose peak
// is set to a common level, so every effect sits at the same loudness over the music.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth/instrument.h"

namespace game {

struct EffectNote {
  engine::Instrument instrument;
  float frequency = 440.0f;  // Hz
  float gate = 0.05f;        // seconds held
  float delay = 0.0f;        // seconds from the effect's start
  float velocity = 1.0f;
};

class EffectRecipe {
 public:
  static constexpr int kSampleRate = 48000;
  // Peak of every effect: with the songs' peak it stays under the mixer's limiter.
  static constexpr float kPeak = 0.26f;

  EffectRecipe& Add(const EffectNote& note);
  std::shared_ptr<const engine::AudioClip> Render(std::string name) const;

 private:
  std::vector<EffectNote> notes_;
};

}  // namespace game
