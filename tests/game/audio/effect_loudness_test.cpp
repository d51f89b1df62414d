// The play effects against the music: each one's loudest moment stands out of every song's loud
// passages, and no two of them sound alike (different pitch or a different length).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/clip_stream.h"
#include "game/assets/songs/song_catalogue.h"
#include "game/assets/sounds/effect_recipe.h"
#include "game/assets/sounds/sound_effects.h"

namespace effect_loudness {

using game::SoundEffects;

constexpr int kRate = 48000;
constexpr int kWindow = game::EffectRecipe::kLoudnessWindow;  // 20 ms
constexpr int kMusicSeconds = 16;

// Level in dB of full scale of each 20 ms stretch of interleaved stereo samples.
std::vector<double> WindowLevels(const std::vector<float>& stereo) {
  std::vector<double> levels;
  for (std::size_t start = 0; start + 2 * kWindow <= stereo.size(); start += 2 * kWindow) {
    double sum = 0;
    for (std::size_t i = start; i < start + 2 * kWindow; ++i) sum += double(stereo[i]) * stereo[i];
    levels.push_back(10 * std::log10(sum / (2 * kWindow) + 1e-12));
  }
  return levels;
}

// The level that only a tenth of the song's stretches exceed: its loud passages.
double LoudMusicLevel(const SoundEffects::Clip& song) {
  std::vector<float> stereo(2 * kRate * kMusicSeconds);
  song->OpenStream()->Read(stereo.data(), kRate * kMusicSeconds);
  std::vector<double> levels = WindowLevels(stereo);
  std::sort(levels.begin(), levels.end());
  return levels[levels.size() * 9 / 10];
}

double LoudestLevel(const SoundEffects::Clip& effect) {
  return 20 * std::log10(game::EffectRecipe::Loudness(effect->data()));
}

// The frequency that carries most energy over the whole effect, in semitones from 440 Hz:
// a plain DFT over a semitone grid is enough for clips this short.
double MainPitch(const SoundEffects::Clip& effect) {
  const std::vector<float>& stereo = effect->data();
  double best = 0;
  double bestPitch = 0;
  for (int semitone = -36; semitone <= 36; ++semitone) {
    double hz = 440.0 * std::pow(2.0, semitone / 12.0);
    double re = 0;
    double im = 0;
    for (std::size_t frame = 0; 2 * frame < stereo.size(); ++frame) {
      double phase = 2 * std::numbers::pi * hz * double(frame) / kRate;
      re += stereo[2 * frame] * std::cos(phase);
      im += stereo[2 * frame] * std::sin(phase);
    }
    if (re * re + im * im > best) {
      best = re * re + im * im;
      bestPitch = semitone;
    }
  }
  return bestPitch;
}

struct PlayEffect {
  const char* event;
  SoundEffects::Clip clip;
};

std::vector<PlayEffect> PlayEffects() {
  return {{"hop", SoundEffects::Hop()},
          {"split", SoundEffects::Split()},
          {"collect", SoundEffects::Collect()},
          {"cross goal", SoundEffects::CrossGoal(0)},
          {"cross goal", SoundEffects::CrossGoal(1)},
          {"cross goal", SoundEffects::CrossGoal(2)},
          {"dead", SoundEffects::Death()},
          {"shield down", SoundEffects::ShieldDown()},
          {"continue", SoundEffects::Continue()}};
}

// Each effect's loudest 20 ms is at least this much above the loudest tenth of every song.
constexpr double kHeadroomDb = 3.0;

TEST(EffectLoudness, EveryPlayEffectStandsOutOfEverySong) {
  double loudestSong = -120;
  for (const auto& entry : game::SongCatalogue::Entries()) {
    loudestSong = std::max(loudestSong, LoudMusicLevel(game::SongCatalogue::ClipFor(entry.name)));
  }
  for (const PlayEffect& effect : PlayEffects()) {
    EXPECT_GE(LoudestLevel(effect.clip), loudestSong + kHeadroomDb) << effect.clip->name();
  }
}

// Two effects of different events differ by at least two semitones in their main pitch or by
// half in length, so a player tells them apart by ear.
TEST(EffectLoudness, EffectsOfDifferentEventsSoundApart) {
  std::vector<PlayEffect> effects = PlayEffects();
  std::vector<double> pitches;
  for (const PlayEffect& effect : effects) pitches.push_back(MainPitch(effect.clip));
  for (std::size_t a = 0; a < effects.size(); ++a) {
    for (std::size_t b = a + 1; b < effects.size(); ++b) {
      if (std::string(effects[a].event) == effects[b].event) continue;
      double pitchGap = std::fabs(pitches[a] - pitches[b]);
      double lengthRatio = std::max(effects[a].clip->length(), effects[b].clip->length()) /
                           std::min(effects[a].clip->length(), effects[b].clip->length());
      EXPECT_TRUE(pitchGap >= 2 || lengthRatio >= 1.5)
          << effects[a].clip->name() << " and " << effects[b].clip->name() << ": " << pitchGap
          << " semitones apart, lengths in ratio " << lengthRatio;
    }
  }
}

}  // namespace effect_loudness
