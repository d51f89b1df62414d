#pragma once
// A looping song described as step patterns: tempo, bars, swing, drum tracks and melodic tracks.
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/synth/instrument.h"

namespace engine {

// One character per step, repeated over the whole song: 'X' accent, 'x' hit, anything else rest.
struct DrumTrack {
  DrumKind kind = DrumKind::Kick;
  std::string pattern;
  Instrument instrument = Instrument::Drum(kind);
  float volume = 1.0f;
  float pan = 0.0f;  // -1 left to 1 right
};

struct Note {
  int step = 0;    // from the song's first step
  int length = 1;  // steps held
  int midi = 60;   // 69 is A 440 Hz
  float velocity = 1.0f;
};

struct MelodicTrack {
  Instrument instrument;
  std::vector<Note> notes;
  float volume = 1.0f;
  float pan = 0.0f;
};

struct Song {
  float tempo = 120.0f;  // beats per minute
  int bars = 4;
  int stepsPerBar = 16;
  int stepsPerBeat = 4;
  // Every odd step is late by this share of a step (0 straight, about 0.33 a shuffle).
  float swing = 0.0f;
  std::vector<DrumTrack> drums;
  std::vector<MelodicTrack> tracks;

  int steps() const { return bars * stepsPerBar; }
  double stepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
  double seconds() const { return steps() * stepSeconds(); }
};

inline float MidiFrequency(int midi) {
  return 440.0f * std::exp2((midi - 69) / 12.0f);
}

}  // namespace engine
