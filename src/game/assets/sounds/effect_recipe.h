#pragma once
// A short effect as a few synthesiser notes at offsets, rendered once into a PCM clip: interface
// effects share a common peak; play effects share a common loudness that stands out of the music.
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
  // Loudness of play effects: the RMS of their loudest 20 ms, about 5 dB over the loudest
  // passages of the loudest song, so a jump or a goal is heard over any music.
  static constexpr float kPlayLoudness = 0.224f;  // -13 dBFS
  static constexpr int kLoudnessWindow = kSampleRate / 50;
  // A play effect's peak stays under this; the mixer's limiter takes what a music peak adds.
  static constexpr float kPlayPeakCap = 0.6f;

  EffectRecipe& Add(const EffectNote& note);
  // Peak at kPeak.
  std::shared_ptr<const engine::AudioClip> Render(std::string name) const;
  // Loudest 20 ms at kPlayLoudness, peak at most kPlayPeakCap.
  std::shared_ptr<const engine::AudioClip> RenderForPlay(std::string name) const;
  // RMS of the loudest window of kLoudnessWindow frames of interleaved stereo samples.
  static float Loudness(const std::vector<float>& stereo);

 private:
  std::vector<float> Mix() const;
  std::vector<EffectNote> notes_;
};

}  // namespace game
