#pragma once
// How one voice sounds: waveform plus noise, envelope, pitch sweep, filter and level. The drum
// voices are instruments too.
#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/filter.h"
#include "engine/audio/synth/waveform.h"

namespace engine {

enum class DrumKind { Kick, Snare, HiHat };

struct Instrument {
  Waveform waveform = Waveform::Sine;
  float noise = 0.0f;  // share of white noise mixed with the waveform, 0 to 1
  Envelope envelope;
  // The pitch starts at `sweepFrom` times the note and glides exponentially onto it.
  float sweepFrom = 1.0f;
  float sweepTime = 0.0f;  // seconds
  FilterSettings filter;
  float gain = 1.0f;

  // Drums: struck once, the note length is attack + decay.
  static Instrument Kick();
  static Instrument Snare();
  static Instrument ClosedHiHat();
  static Instrument Drum(DrumKind kind);
};

}  // namespace engine
